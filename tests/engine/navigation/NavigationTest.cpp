/*
 * Builds a small town of streets from JSON and checks the walkable mesh made from it, then the
 * agents that drive on it. The mesh can be asked as soon as the town is built, while agents need
 * world steps to plan and move. StreetGrid() and AddAgent() set up the scenes, and IsOnStreet() is
 * the independent measure of where an agent may be. The last tests run a whole traffic scene twice
 * and compare the positions.
 */
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/render/Mesh.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "support/TestWorld.h"

#include <gmock/gmock.h>

namespace pw {
namespace {

/// Three streets each way, 4 m wide and 40 m apart from end to end, with blocks of nothing between them, and a square
/// on a layer of its own.
std::string StreetGrid(std::string_view surface = R"("reach": "CHILDREN", "layers": ["Default"])") {
    // A box 0.2 high centred at -0.1 has its top at y = 0, which is why the tests expect heights
    // near zero. Each street entry ends in a comma, so that the square can follow in the same
    // list.
    std::string streets;
    for (const int at : {-20, 0, 20}) {
        streets += fmt::format(
            R"({{"name": "Across", "position": [0, -0.1, {0}], "BoxCollider": {{"size": [44, 0.2, 4]}}}},
               {{"name": "Along", "position": [{0}, -0.1, 0], "BoxCollider": {{"size": [4, 0.2, 44]}}}},)",
            at);
    }
    return fmt::format(R"({{"name": "Town", "NavMeshSurface": {{{}}}, "children": [{}
        {{"name": "Square", "layer": "Decor", "position": [10, -0.1, 10], "BoxCollider": {{"size": [8, 0.2, 8]}}}}]}})",
                       surface, streets);
}

std::string Text(Vec3 point) {
    return fmt::format("({}, {}, {})", point.x, point.y, point.z);
}

/// Within a street, to a margin.
bool IsOnStreet(Vec3 point) {
    // Measures the distance to the nearest multiple of 20, where the streets have their middle
    // lines. For 18.5 that is 20, so 1.5 away and on a street; 10 is 10 away and in a block. The
    // second condition keeps out 40, which is a multiple of 20 but beyond the last street.
    const auto nearStreet = [](float value) {
        return std::abs(value - 20 * std::round(value / 20)) <= 2 && std::abs(value) <= 22;
    };
    return (nearStreet(point.x) && std::abs(point.z) <= 22) || (nearStreet(point.z) && std::abs(point.x) <= 22);
}

Ref<NavMeshAgent> AddAgent(TestWorld& world, Vec3 at, std::string_view fields = "") {
    // The extra fields are spliced in as the body of the component's JSON. The position is set
    // afterwards, before any step has run, so the agent's first step already starts from there.
    const Ref<SceneObject> car = world.Build(fmt::format(R"({{"NavMeshAgent": {{{}}}}})", fields));
    car->SetPosition(at);
    return car->GetComponent<NavMeshAgent>();
}

TEST(NavMesh, FindsTheClosestEdgeFromAnywhere) {
    TestWorld world;
    world.Build(StreetGrid());
    struct Case {
        Vec3 from;
        Vec3 edge;
        Vec3 normal;
    };
    // The streets shrink by the walker's radius, and a little more where the cells fall.
    for (const auto& [from, edge, normal] : {
             // Half a street is 2 m and the walker takes about 0.5 m of it, which leaves an edge
             // at 1.5 m from the middle line. Likewise a street that ends at 22 is walkable to
             // 21.5. The normals point away from the edge, back into the street.
             Case{{10, 0, 0.5f}, {10, 0, 1.5f}, {0, 0, -1}}, // on a street
             Case{{10, 0, 6}, {10, 0, 1.5f}, {0, 0, -1}},    // in a block, nearer one street
             Case{{-1, 0, 15}, {-1.5f, 0, 15}, {1, 0, 0}},   // and nearer another
             Case{{30, 5, 0}, {21.5f, 0, 0}, {-1, 0, 0}},    // beyond the end of a street
             Case{{900, -50, 0}, {21.5f, 0, 0}, {-1, 0, 0}}, // far away
             Case{{12, 0, 13}, {12, 0, 18.5f}, {0, 0, 1}},   // on the square, which is not on the layers
         }) {
        NavMeshHit hit;
        ASSERT_TRUE(NavMesh::FindClosestEdge(from, hit)) << Text(from);
        EXPECT_TRUE(hit.hit);
        // The tolerance of 0.35 m allows for the cells that the mesh is made of, which move an
        // edge a little.
        EXPECT_NEAR(hit.position.x, edge.x, 0.35f) << Text(from);
        EXPECT_NEAR(hit.position.z, edge.z, 0.35f) << Text(from);
        EXPECT_NEAR(hit.position.y, 0, 0.25f);
        // The dot product is near 1 only if the two directions agree to within about 8 degrees.
        EXPECT_NEAR(glm::dot(hit.normal, normal), 1, 0.01f) << Text(from) << Text(hit.normal);
        EXPECT_NEAR(hit.distance, glm::distance(from, hit.position), 1e-4f);
    }
}

TEST(NavMesh, FailsWithAFinitePointWhenThereIsNoEdge) {
    TestWorld world;
    // The result starts out as a hit, so the check below proves that a failed search clears it.
    NavMeshHit hit{.hit = true};
    EXPECT_FALSE(NavMesh::FindClosestEdge({3, 0, 4}, hit));
    EXPECT_FALSE(hit.hit);
    // Without a mesh the answer is the point that was asked about, so a caller who ignores the
    // result still gets a usable position.
    EXPECT_EQ(hit.position, Vec3(3, 0, 4));

    const Ref<SceneObject> town = world.Build(StreetGrid());
    ASSERT_TRUE(NavMesh::Exists());
    EXPECT_FALSE(NavMesh::FindClosestEdge({3, 0, 4}, hit, 0)) << "no polygon is in no area";
    // A point that is not a number cannot be handed back, so the position falls to zero instead.
    EXPECT_FALSE(NavMesh::FindClosestEdge(Vec3(std::numeric_limits<float>::quiet_NaN()), hit));
    EXPECT_EQ(hit.position, Vec3(0));

    // Taking the surface out of the scene takes its mesh away at once, with no step in between.
    town->SetActive(false);
    EXPECT_FALSE(NavMesh::Exists());
    EXPECT_FALSE(NavMesh::FindClosestEdge({3, 0, 4}, hit));
}

TEST(NavMesh, IsMadeFromTheChosenGeometry) {
    TestWorld world;
    const Ref<SceneObject> town = world.Build(StreetGrid(R"("layers": ["Decor"])"));
    NavMeshHit hit;
    // The square reaches from 6 to 14 in x and z, so its nearest walkable corner to the origin is
    // at 6.5.
    ASSERT_TRUE(NavMesh::FindClosestEdge({0, 0, 0}, hit));
    EXPECT_NEAR(hit.position.x, 6.5f, 0.35f) << "only the decor, in the whole scene";
    // Removed at once, so that the town's mesh cannot answer the searches for the floor below.
    town->DestroyImmediate();

    // A mesh seen from either side: a 10 m floor whose triangles face down, with normals that say up.
    auto floor = std::make_shared<Mesh>();
    for (const Vec2& corner : {Vec2(-5, -5), Vec2(5, -5), Vec2(5, 5), Vec2(-5, 5)}) {
        floor->vertices.push_back({.position = {corner.x, 0, corner.y}, .normal = Vec3(0, 1, 0)});
    }
    // Going from corner 0 to 1 to 2 gives a cross product along -y, so by their winding the
    // triangles face down although the vertex normals point up.
    floor->indices = {0, 1, 2, 0, 2, 3};
    auto geometry = std::make_shared<MeshRenderer::Geometry>();
    geometry->levels = {floor};
    const Ref<SceneObject> ground = SceneObject::Create("Ground");
    // Far from the origin, so that the search below succeeds only if the object's position went
    // into the mesh.
    ground->SetPosition({100, 0, 0});
    ground->AddComponent<MeshRenderer>()->SetGeometry(geometry, {});
    // Built after the ground, because its polygons are counted straight away and the ground has to
    // stand there by then.
    const Ref<NavMeshSurface> surface =
        world.Build(R"({"NavMeshSurface": {"source": "MESHES"}})")->GetComponent<NavMeshSurface>();
    EXPECT_GT(surface->PolygonCount(), 0);
    ASSERT_TRUE(NavMesh::FindClosestEdge({100, 0, 0}, hit));
    // The floor reaches 5 m from its middle and the walker's radius takes 0.5 m of that.
    EXPECT_NEAR(glm::distance(Vec2(hit.position.x, hit.position.z), Vec2(100, 0)), 4.5f, 0.35f);
}

TEST(NavMeshAgent, DrivesAlongTheStreetsAndTurnsGradually) {
    TestWorld world;
    world.Build(StreetGrid());
    // The start and the destination are opposite corners of the grid, so the way is 80 m long with
    // at least one right-angle turn. At 6 m/s that is a little over 13 s, within the 20 s allowed
    // below.
    const Ref<NavMeshAgent> agent = AddAgent(world, {-20, 0, -20}, R"("speed": 6, "angularSpeed": 90)");
    agent->SetDestination({20, 0, 20});
    world.Step();
    ASSERT_TRUE(agent->HasPath());
    const std::vector<Vec3> corners = agent->PathCorners();
    // The start, one turn and the end make three corners at the least.
    ASSERT_GE(corners.size(), 3u) << "it has to turn a corner";
    EXPECT_NEAR(glm::distance(corners.front(), agent->Object().Position()), 0, 0.3f);
    EXPECT_NEAR(glm::distance(corners.back(), Vec3(20, 0, 20)), 0, 0.3f);

    Quat heading = agent->Object().Rotation();
    float sharpest = 0;
    float fastest = 0;
    const bool arrived = world.StepUntil(
        [&] {
            // The condition for stopping also does the checking, so the position, turn and speed
            // are looked at all along the way and not just at the end.
            const Vec3 at = agent->Object().Position();
            EXPECT_TRUE(IsOnStreet(at)) << Text(at);
            EXPECT_NEAR(at.y, 0, 0.25f);
            sharpest = std::max(sharpest, Angle(heading, agent->Object().Rotation()));
            fastest = std::max(fastest, glm::length(agent->Velocity()));
            heading = agent->Object().Rotation();
            return !agent->HasPath();
        },
        20 * 60);
    ASSERT_TRUE(arrived);
    EXPECT_NEAR(glm::distance(agent->Object().Position(), Vec3(20, 0, 20)), 0, 0.3f);
    EXPECT_TRUE(agent->PathCorners().empty());
    // 90 degrees a second over 60 frames a second is 1.5 degrees a frame; the rest is for
    // rounding.
    EXPECT_LE(sharpest, 90.0f / 60 + 0.01f);
    EXPECT_GT(sharpest, 1.0f) << "it turned";
    EXPECT_NEAR(fastest, 6, 0.1f);
    // The destination can be reached along +x or along +z. A dot product above 0.9 puts the
    // heading within about 26 degrees of +z, so the car must have come up the street at x = 20.
    const float forward = glm::dot(agent->Object().Forward(), Vec3(0, 0, 1));
    EXPECT_GT(forward, 0.9f) << "it came up the last street facing along it";
}

TEST(NavMeshAgent, KeepsItsDestinationWhileDisabledAndTakesUpWhereItIsPut) {
    TestWorld world;
    world.Build(StreetGrid());
    const Ref<NavMeshAgent> agent = AddAgent(world, {0, 0, -20});
    agent->SetEnabled(false);
    // Set while the agent is disabled: the destination is remembered, but no path is made until
    // the agent is enabled again.
    agent->SetDestination({0, 0, 20});
    world.Step(30);
    EXPECT_EQ(agent->Object().Position(), Vec3(0, 0, -20));
    EXPECT_FALSE(agent->HasPath());
    EXPECT_EQ(agent->Destination(), Vec3(0, 0, 20));

    agent->SetEnabled(true);
    world.Step(60);
    EXPECT_TRUE(agent->HasPath());
    EXPECT_GT(agent->Object().Position().z, -18);
    // Changed in the middle of the path, and the velocity has to follow without a new destination.
    agent->SetSpeed(1);
    world.Step(60);
    EXPECT_NEAR(glm::length(agent->Velocity()), 1, 0.05f);

    // Moved from outside onto another street. The agent must go on from the new place: one step at
    // 1 m/s covers less than 2 cm, so an x away from -20 would mean that it had returned to its
    // old path.
    agent->Object().SetPosition({-20, 0, 20});
    world.Step();
    EXPECT_NEAR(agent->Object().Position().x, -20, 0.1f) << "no jump back";
    agent->SetSpeed(8);
    ASSERT_TRUE(world.StepUntil([&] { return !agent->HasPath(); }, 20 * 60));
    EXPECT_NEAR(glm::distance(agent->Object().Position(), Vec3(0, 0, 20)), 0, 0.3f);
}

TEST(NavMeshAgent, AnAgentOffTheStreetsStaysPut) {
    TestWorld world;
    world.Build(StreetGrid());
    // This is on the square, which is not on the surface's layers, so the nearest street is 8.5 m
    // away.
    const Ref<NavMeshAgent> agent = AddAgent(world, {10, 0, 10});
    agent->SetDestination({0, 0, 0});
    world.Step(10);
    EXPECT_EQ(agent->Object().Position(), Vec3(10, 0, 10));
    EXPECT_FALSE(agent->HasPath());
    // Ten steps give a single warning, not one for each frame.
    EXPECT_THAT(world.TakeWarnings(), testing::ElementsAre(testing::HasSubstr("too far from the streets")));
}

/// Cars from the four ends of the cross streets, to the far ends, so that they must pass one another.
std::vector<Vec3> CrossingTraffic() {
    // The world is made in here, so that each call starts afresh and nothing carries over from the
    // run before.
    TestWorld world;
    world.Build(StreetGrid());
    std::vector<Ref<NavMeshAgent>> agents;
    // Each car heads for the mirror image of its start, so the ways cross at the origin. The last
    // car starts 1 m from the first, closer than their two radii, so the agents have to be kept
    // apart from the first frame on.
    for (const Vec3& end : {Vec3(-20, 0, 0), Vec3(20, 0, 0), Vec3(0, 0, -20), Vec3(0, 0, 20), Vec3(-19, 0, 0)}) {
        agents.push_back(AddAgent(world, end, R"("radius": 1)"));
        agents.back()->SetDestination(-end);
    }
    std::vector<Vec3> track;
    for (int frame = 0; frame < 600; ++frame) {
        world.Step();
        // The positions are added car by car in a fixed order, which makes the tracks of two runs
        // comparable entry by entry.
        for (const NavMeshAgent* agent : agents) {
            track.push_back(agent->Object().Position());
        }
    }
    return track;
}

TEST(NavMeshAgent, TheSameStartGivesTheSameMoves) {
    const std::vector<Vec3> first = CrossingTraffic();
    const std::vector<Vec3> second = CrossingTraffic();
    // An exact comparison on purpose: the smallest difference in rounding or in the order of the
    // agents would show here.
    EXPECT_EQ(first, second);
    EXPECT_NE(first.front(), first.back());
}

} // namespace
} // namespace pw

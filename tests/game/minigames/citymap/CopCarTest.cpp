/*
 * Runs a patrol car on a small generated street grid, and a route's marks on their own, in a bare
 * world without the game around them. Scenes are built from JSON text, stepped, and read back
 * through their components.
 */
#include "game/minigames/citymap/CopCar.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/render/renderers/LineRenderer.h"
#include "engine/scene/Time.h"
#include "game/minigames/citymap/CityCrime.h"
#include "game/minigames/citymap/RouteDots.h"
#include "support/TestWorld.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace pw {
namespace {

/// Three streets each way, 4 m wide and 20 m apart.
std::string Streets() {
    // The boxes are 0.2 high and centred at -0.1, so the road surface lies at height 0. A length
    // of 44 reaches 22 each way, which is the outer street at 20 plus half its width, so the
    // corners are closed.
    std::string streets;
    for (const int at : {-20, 0, 20}) {
        streets += fmt::format(
            R"({{"name": "Across", "position": [0, -0.1, {0}], "BoxCollider": {{"size": [44, 0.2, 4]}}}},
               {{"name": "Along", "position": [{0}, -0.1, 0], "BoxCollider": {{"size": [4, 0.2, 44]}}}},)",
            at);
    }
    // Each pass ends with a comma, and JSON allows none after the last child.
    streets.pop_back();
    return fmt::format(R"({{"name": "Town", "NavMeshSurface": {{"reach": "CHILDREN"}}, "children": [{}]}})", streets);
}

TEST(CopCar, GivenACrimeInATurnItCruisesAgainOnceThrough) {
    TestWorld world;
    world.Build(Streets());
    const Ref<SceneObject> car =
        world.Build(R"({"name": "Car", "CopCar": {"navMeshAgent": ".", "lineRenderer": "Route"},
        "NavMeshAgent": {"speed": 6, "angularSpeed": 15}, "children": [{"name": "Route", "LineRenderer": {}}]})");
    car->SetPosition({-20, 0, -20});
    const auto crimeAt = [&](Vec3 at) {
        const Ref<SceneObject> crime = world.Build(R"({"name": "Crime", "CityCrime": {}})");
        crime->SetPosition(at);
        return crime->GetComponent<CityCrime>();
    };
    CopCar& patrol = *car->GetComponent<CopCar>();
    world.Step();
    patrol.SetCrime(*crimeAt({0, 0, 20}));
    // Waits until the car has braked for a turn, so that the second crime arrives exactly while
    // its speed is lowered.
    ASSERT_TRUE(world.StepUntil([&] { return patrol.Agent().Speed() < 1; }, 600)) << "it never slowed for a turn";

    patrol.SetCrime(*crimeAt({20, 0, 20}));
    // 6 is the agent's speed from the scene, so the full cruising speed must return, not merely a
    // faster crawl.
    EXPECT_TRUE(world.StepUntil([&] { return patrol.Agent().Speed() == 6; }, 600)) << "it crawls on";
    EXPECT_FALSE(patrol.Object().GetComponentInChildren<LineRenderer>()->Positions().empty()) << "the route is drawn";
}

TEST(CopCar, ItsRouteHasMarksAtEvenStepsRoundTheCornersThatDriftTowardsTheCrime) {
    TestWorld world;
    const Ref<RouteDots> dots =
        world.Build(R"({"RouteDots": {"spacing": 1, "drift": 0.5, "lift": 0}})")->GetComponent<RouteDots>();
    // The route is 2.2 + 1.6 = 3.8 long, so marks fall at 0.5, 1.5, 2.5 and 3.5. The third is 2.5
    // - 2.2 = 0.3 past the corner and the fourth 1.3.
    dots->SetRoute({{0, 0, 0}, {2.2f, 0, 0}, {2.2f, 0, 1.6f}});
    const std::vector<Vec3> first = dots->DotPositions();
    ASSERT_EQ(first.size(), 4u);
    EXPECT_NEAR(glm::distance(first[0], Vec3(0.5f, 0, 0)), 0, 1e-4f) << "half a step clears the car";
    EXPECT_NEAR(glm::distance(first[2], Vec3(2.2f, 0, 0.3f)), 0, 1e-4f) << "the step goes on round the corner";
    EXPECT_NEAR(glm::distance(first[3], Vec3(2.2f, 0, 1.3f)), 0, 1e-4f);

    world.Step(Time::TICKS_PER_SECOND);
    const std::vector<Vec3> later = dots->DotPositions();
    ASSERT_FALSE(later.empty());
    // A drift of 0.5 over one second takes the first mark from 0.5 to 1.
    EXPECT_NEAR(later[0].x, 1, 0.05f) << "half a metre on after a second";

    dots->SetRoute({});
    EXPECT_TRUE(dots->DotPositions().empty());
}

} // namespace
} // namespace pw

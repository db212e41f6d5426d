/*
 * Checks how scenes are chained into scenarios and how road pieces are lent from a pool. The
 * scenario tests share a one-piece scene that the fixture writes: its path runs ten units ahead
 * and leaves to the right, so expected positions can be worked out by hand. A load or unload is
 * followed by a world step before its outcome is read, because the work is finished there.
 */
#include "engine/resources/Resources.h"
#include "kit/scenarios/Chunk.h"
#include "kit/scenarios/RoadPool.h"
#include "kit/scenarios/SceneHandler.h"
#include "kit/scenarios/SceneHelper.h"
#include "kit/scenarios/SceneRoot.h"
#include "support/PointMatcher.h"
#include "support/TestWorld.h"

namespace pw {
namespace {

using Names = std::vector<std::string>;

struct Scenarios : testing::Test {
    Scenarios() {
        world.WriteAsset("Scenes/Bend.json", R"({"children": [{"name": "Root", "position": [7, 7, 7],
            "SceneRoot": {"startPosition": [0, 0, -1], "endPosition": [0, 0, 9], "endPointForward": [2, 0, 0]}}]})");
    }

    Ref<SceneHandler> AddHandler() {
        return world.Build(R"({"SceneHandler": {"useOrientation": true, "sceneStartOffset": [0, 1, 0]}})")
            ->GetComponent<SceneHandler>();
    }

    // Position plus start point is where a piece's path begins in the world. An unknown key makes
    // the lookup throw std::out_of_range, which the unload test relies on.
    static std::vector<Vec3> Starts(const std::string& key) {
        std::vector<Vec3> starts;
        for (const SceneRoot* root : SceneHandler::Instance()->GetAllRootsForScenario(key)) {
            starts.push_back(root->Object().Position() + root->StartPoint());
        }
        return starts;
    }

    TestWorld world;
};

TEST_F(Scenarios, LieEndToEnd) {
    const Ref<SceneHandler> handler = AddHandler();
    std::vector<Vec3> starts;
    handler->LoadScenario("a", Names{"Bend", "Bend", "Bend"}, [&] { starts = Starts("a"); });
    world.Step();
    // From the offset (0, 1, 0) the first piece runs ten along z and leaves facing x. The second
    // therefore starts at (0, 1, 10) and runs along x, and the third starts at (10, 1, 10).
    EXPECT_THAT(starts, testing::ElementsAre(At(0, 1, 0), At(0, 1, 10), At(10, 1, 10)));

    const auto startOf = [&](const std::string& key, bool resetPosition, bool keepSamePos) {
        handler->LoadScenario(key, "Bend", {}, resetPosition, keepSamePos);
        world.Step();
        return Starts(key).at(0);
    };
    // The third piece runs back along z to (10, 1, 0), and the new scenario adds the offset to
    // that end. The direction is not carried over, so it faces z again.
    EXPECT_THAT(startOf("next", false, false), At(10, 2, 0));
    EXPECT_THAT(handler->GetAllRootsForScenario("next")[0]->Object().Forward(), At(0, 0, 1));
    // With both flags set, the previous start is used again; a reset alone goes back to the bare
    // offset.
    EXPECT_THAT(startOf("same", true, true), At(10, 2, 0));
    EXPECT_THAT(startOf("reset", true, false), At(0, 1, 0));
}

TEST_F(Scenarios, UnloadTheirOwnCopiesOfAScene) {
    const Ref<SceneHandler> handler = AddHandler();
    handler->LoadScenario("a", Names{"Bend", "Bend"});
    world.Step();
    handler->LoadScenario("b", "Bend");
    world.Step();
    int callbacks = 0;
    handler->UnloadScenario("b", [&] { ++callbacks; });
    // A key that was never loaded still gets its callback, and also not before the next step.
    handler->UnloadScenario("never", [&] { ++callbacks; });
    EXPECT_EQ(callbacks, 0);
    world.Step();
    EXPECT_EQ(callbacks, 2);
    EXPECT_THROW(Starts("b"), std::out_of_range);
    // Both scenarios hold copies of the same scene, so the roots left in the world must be exactly
    // those of "a".
    EXPECT_EQ(World::FindComponents<SceneRoot>(), handler->GetAllRootsForScenario("a"));

    handler->UnloadAll();
    world.Step();
    EXPECT_FALSE(SceneHelper::UnloadScene("Bend"));
}

TEST_F(Scenarios, StayAsAuthoredWithoutAHandler) {
    EXPECT_FALSE(SceneHelper::LoadSceneByName("Nowhere"));
    EXPECT_TRUE(SceneHelper::LoadSceneByName("Bend"));
    world.Step();
    const Ref<SceneObject> first = World::Find("Root");
    SceneHelper::ReloadScene();
    world.Step();
    // The reference turns false once its object is destroyed, which shows that the reload made a
    // new Root.
    EXPECT_FALSE(first);
    EXPECT_THAT(World::Find("Root")->Position(), At(7, 7, 7));
    EXPECT_FALSE(SceneHandler::Exist());
}

TEST(RoadPool, LendsInShuffledOrderAndTakesBackAtTheRear) {
    TestWorld world;
    std::vector<std::shared_ptr<Template>> templates;
    for (const std::string name : {"A", "B", "C", "D"}) {
        world.WriteAsset(name + ".json", R"({"Chunk": {}})");
        templates.push_back(Resources::Load<Template>(name));
    }
    const Ref<SceneObject> store = world.Build("{}");
    const Ref<SceneObject> road = world.Build(R"({"position": [5, 0, 0]})");
    RoadPool<Chunk> pool(templates, store);
    EXPECT_THAT(store->GetComponentsInChildren<Chunk>(), testing::IsEmpty());

    const Ref<Chunk> first = pool.GetElement(road, false);
    EXPECT_THAT(first->Object().Position(), At(5, 0, 0));
    EXPECT_TRUE(first->Object().IsActive());
    pool.ReturnElement(*first);
    // The returned piece went to the rear, so index 0 comes last, after 1, 2 and 3. The fifth
    // request finds the pool empty and gets a null reference.
    for (const int index : {1, 2, 3, 0}) {
        EXPECT_EQ(pool.GetElement()->Name(), templates[index]->Name());
    }
    EXPECT_FALSE(pool.GetElement());

    pool.ReturnElement(*first);
    pool.Clear();
    world.Step();
    EXPECT_FALSE(first);
    // Clear destroys only the piece that had come back; the three still on loan stay under the
    // store.
    EXPECT_EQ(store->ChildCount(), 3);
}

} // namespace
} // namespace pw

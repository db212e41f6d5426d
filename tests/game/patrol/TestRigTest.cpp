#include "game/patrol/spare/TestRig.h"

#include "game/common/GameplayEvents.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

namespace pw {
namespace {

TEST(TestRig, TheDummyDriverSitsOutThePursuit) {
    const TestWorld world;
    const Ref<DummyDriver> driver = world.Add<DummyDriver>();
    // The chase comes first, so the later check sees the object switched back on.
    GameplayEvents::SendMinigameStarted(MinigameType::CHASE);
    EXPECT_FALSE(driver->Object().IsActive());
    GameplayEvents::SendMinigameStarted(MinigameType::PATROL);
    EXPECT_TRUE(driver->Object().IsActive());
}

TEST(TestRig, TheDummyPlayerDrivesIntoACoinAndCollectsIt) {
    TestWorld world;
    const Ref<SceneObject> coin = world.Build(R"({"position": [0, 0, 4], "BoxCollider": {"isTrigger": true}})");
    const Ref<DummyPlayer> player =
        world.Build(R"({"Rigidbody": {}, "BoxCollider": {}, "VirtualJoystick": {}, "DummyPlayer": {}})")
            ->GetComponent<DummyPlayer>();
    player->ControlStart();
    // The coin lies straight ahead, at z = 4.
    player->ControlChanged({0, 1});
    EXPECT_TRUE(world.StepUntil([&] { return !coin; }, 60));
}

} // namespace
} // namespace pw

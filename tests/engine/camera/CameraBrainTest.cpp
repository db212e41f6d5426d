/*
 * Steps a small rig and reads the brain's position to check how it changes between virtual cameras
 * by priority, and how damping trails a moving target.
 */
#include "engine/camera/CameraBrain.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

namespace pw {
namespace {

struct CameraBrainTest : testing::Test {
    Ref<VirtualCamera> Cam(std::string_view name) const { return rig->Find(name)->GetComponent<VirtualCamera>(); }

    TestWorld world;
    Ref<SceneObject> rig = world.Build(R"({"children": [
        {"name": "Car"},
        {"name": "Main", "CameraBrain": {"blends": [{"to": "Behind", "seconds": 0}]}},
        {"name": "Behind", "VirtualCamera": {"priority": 1, "follow": "Car", "followOffset": [0, 0, -10], "damping": 1}},
        {"name": "Side", "VirtualCamera": {"follow": "Car", "followOffset": [10, 0, 0], "lookAt": "Car"}}]})");
    Ref<CameraBrain> brain = rig->GetComponentInChildren<CameraBrain>();
};

TEST_F(CameraBrainTest, BlendsOrCutsByPair) {
    world.Step();
    EXPECT_FALSE(brain->IsBlending());
    Cam("Side")->priority = 2;
    // No blend entry names Side, so the default applies: 30 ticks reach the midpoint of (0, 0,
    // -10) and (10, 0, 0).
    world.Step(30);
    EXPECT_TRUE(brain->IsBlending());
    EXPECT_LT(glm::distance(brain->Object().Position(), Vec3(5, 0, -5)), 0.01f);
    world.Step(31);
    EXPECT_FALSE(brain->IsBlending());
    EXPECT_NEAR(brain->Object().EulerAngles().y, 270, 0.01f);

    Cam("Side")->priority = 0;
    // The entry for Behind lasts 0 seconds, so one step lands exactly on its offset.
    world.Step();
    EXPECT_FALSE(brain->IsBlending());
    EXPECT_EQ(brain->Object().Position(), Vec3(0, 0, -10));
}

TEST_F(CameraBrainTest, LagsBehindItsTargetUnlessToldOfAWarp) {
    world.Step();
    rig->Find("Car")->Move({0, 0, -3000});
    // Told of the same jump, the camera keeps its offset with no lag: -3000 - 10.
    Cam("Behind")->OnTargetWarped({0, 0, -3000});
    world.Step();
    EXPECT_NEAR(brain->Object().Position().z, -3010, 0.01f);
    rig->Find("Car")->Move({0, 0, 100});
    world.StepSeconds(1);
    // The goal is -2910; damping of 1 leaves 1% of the 100 units after a second.
    EXPECT_NEAR(brain->Object().Position().z, -2911, 0.05f);
}

} // namespace
} // namespace pw

/*
 * Plays the capture scene by sending touch and completion events and stepping the world, with the
 * time scale and the level's timeline as the evidence. Each test gets a freshly loaded scene from
 * the fixture. Time has to be stepped after every event, because the scale moves over a ramp and
 * not at once.
 */
#include "engine/scene/Scene.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "engine/timeline/TimelinePlayer.h"
#include "game/flow/capture/CPIAnimationPlayer.h"
#include "game/flow/capture/CPIScreens.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

namespace pw {
namespace {

struct CaptureScene : testing::Test {
    // The world is a member, so it is already built when this body loads the scene.
    CaptureScene() {
        Scenes::Load("Capture");
        world.Step(2);
    }

    /// By the path from a root of the capture scene.
    static Ref<SceneObject> Find(std::string_view path) {
        // For "Stage/Level" the root is "Stage" and the rest is searched from position 6. Without
        // a slash, find gives npos, the whole path is the root, and the root itself is returned.
        const std::string_view root = path.substr(0, path.find('/'));
        for (SceneObject* object : Scenes::Active().Roots()) {
            if (object->Name() == root) {
                return root.size() == path.size() ? Ref<SceneObject>(object)
                                                  : object->Find(path.substr(root.size() + 1));
            }
        }
        return nullptr;
    }
    // Looked up anew on each call, because starting over replaces the objects.
    static Ref<CPIAnimationPlayer> Player() { return Find("Player")->GetComponent<CPIAnimationPlayer>(); }
    static Ref<TimelinePlayer> Level() { return Find("Stage/Level")->GetComponent<TimelinePlayer>(); }

    TestWorld world;
};

TEST_F(CaptureScene, PlaysWhileHeldAndFreezesSmoothlyWhenLetGo) {
    EXPECT_FALSE(Level()->IsPlaying()) << "it waits for the first press";
    EXPECT_EQ(Time::Scale(), 1);
    TouchArea::SendInputEvent(TouchArea::PressType::UP);
    // Longer than the ramp, so a freeze set off by this release would show in the scale.
    world.StepSeconds(0.6f);
    EXPECT_EQ(Time::Scale(), 1) << "a release before any press freezes nothing";

    TouchArea::SendInputEvent(TouchArea::PressType::DOWN);
    world.Step();
    EXPECT_TRUE(Level()->IsPlaying()) << "the first press starts the timeline";
    const double before = Level()->Time();
    world.StepSeconds(1);
    EXPECT_GT(Level()->Time(), before);

    TouchArea::SendInputEvent(TouchArea::PressType::UP);
    world.StepSeconds(0.25f);
    EXPECT_GT(Time::Scale(), 0.3f);
    EXPECT_LT(Time::Scale(), 0.7f) << "halfway through the ramp down";
    // Now 0.55 seconds after the release, and the ramp must have reached exactly 0.
    world.StepSeconds(0.3f);
    EXPECT_EQ(Time::Scale(), 0);
    const double frozen = Level()->Time();
    world.StepSeconds(1);
    // Compared for equality: steps at scale 0 must not move the timeline at all.
    EXPECT_EQ(Level()->Time(), frozen);

    TouchArea::SendInputEvent(TouchArea::PressType::DOWN);
    world.StepSeconds(0.6f);
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(CaptureScene, TheEndShowsThePanelIgnoresTouchAndItsButtonStartsOver) {
    EXPECT_FALSE(Find("CaptureCanvas/LevelComplete")->IsActiveSelf());
    EXPECT_TRUE(Find("CaptureCanvas/Hint")->IsActiveSelf());
    TouchArea::SendInputEvent(TouchArea::PressType::DOWN);
    // Lets the scale settle at 1 first, so that the check after the release below can only fail
    // through that release.
    world.StepSeconds(0.6f);
    CPICompletedEvent::SendLevelCompleteEvent();
    world.Step();
    EXPECT_TRUE(Find("CaptureCanvas/LevelComplete")->IsActiveSelf());
    EXPECT_FALSE(Find("CaptureCanvas/Hint")->IsActiveSelf());
    EXPECT_FALSE(Player()->IsEnabled());
    TouchArea::SendInputEvent(TouchArea::PressType::UP);
    world.StepSeconds(0.6f);
    EXPECT_EQ(Time::Scale(), 1) << "touch no longer freezes it";

    // Kept for its address alone. The object may be gone after the restart, so it must not be
    // dereferenced.
    const CPIAnimationPlayer* finished = Player().Get();
    Find("CaptureCanvas/LevelComplete")->GetComponent<CPILevelCompleteScreen>()->PressedContinue();
    world.Step(3);
    ASSERT_TRUE(Player());
    EXPECT_NE(Player().Get(), finished);
    EXPECT_TRUE(Player()->IsEnabled());
    // The new scene waits for a first press again, as after the first load.
    EXPECT_FALSE(Level()->IsPlaying());
}

} // namespace
} // namespace pw

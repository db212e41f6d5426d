/*
 * Checks when AnimatorHelper reports that a played state has ended, and when it must stay silent.
 * The fixture builds one animated object whose controller and helper list differ on purpose, and
 * Note makes callbacks that append a name to m_finished. That string thus records which callbacks
 * ran, how often and in what order, as the tests step the world frame by frame.
 */
#include "kit/AnimatorHelper.h"

#include "support/TestWorld.h"

#include <gtest/gtest.h>

namespace pw {
namespace {

class AnimatorHelperTest : public testing::Test {
protected:
    Callback<> Note(const std::string& name) {
        return [this, name] { m_finished += name; };
    }

    TestWorld m_world;
    // Unlisted exists in the controller but not in the helper's list, and Unauthored the other way
    // round, so that both kinds of mismatch can be played. The members depend on one another and
    // must stay in this order.
    Ref<SceneObject> m_object = m_world.Build(R"({
        "Animator": {"controller": {"default": "Idle", "states": {
            "Idle": {"loop": true, "length": 1}, "Wave": {"length": 0.5}, "Snap": {}, "Unlisted": {"length": 0.1},
            "Brief": {"length": 9, "transitions": [{"to": "Idle", "exitTime": 0.025}]}},
            "layers": [{"states": {"Blink": {"length": 0.25}}}]}},
        "AnimatorHelper": {"animStates": ["Idle", "Wave", "Snap", "Brief", "Blink", "Unauthored"]}})");
    Ref<AnimatorHelper> m_helper = m_object->GetComponent<AnimatorHelper>();
    std::string m_finished;
};

TEST_F(AnimatorHelperTest, CallsBackOnceWhenAStateHasEnded) {
    // At 60 frames a second Wave's 0.5 s takes about 30 frames, and looping Idle reports after its
    // first round. Brief leaves at 0.025 of its 9 s, or 0.225 s, which is some 14 frames.
    const std::pair<const char*, int> cases[] = {{"Wave", 31}, {"Idle", 61}, {"Snap", 2}, {"Brief", 15}};
    for (const auto& [state, expectedFrames] : cases) {
        m_helper->Play(state, Note(state));
        int frames = 0;
        for (; m_finished.empty() && frames < 100; ++frames) {
            m_world.Step();
        }
        EXPECT_NEAR(frames, expectedFrames, 2) << state;
        // Long enough for Idle to loop once more: a second call would append its name again and
        // fail the comparison.
        m_world.Step(70);
        EXPECT_EQ(std::exchange(m_finished, ""), state);
        // The name stays that of the state asked for, even where Brief has moved on to Idle.
        EXPECT_EQ(m_helper->GetCurrentStateName(), state);
    }
}

TEST_F(AnimatorHelperTest, ARefusedOrReplacedPlayNeverCallsBack) {
    m_helper->Play("Idle", Note("replaced"));
    m_helper->Play("Wave", Note("Wave"));
    // Wave is already playing, so this request is refused and the first callback stays in force.
    m_helper->Play("Wave", Note("again"), 0, true);
    m_helper->Play("Unlisted", Note("unlisted"));
    m_helper->Play("Unauthored", Note("unauthored"));
    m_world.Step(90);
    m_object->SetActive(false);
    // A play on an inactive object is dropped and does not start when the object wakes.
    m_helper->Play("Snap", Note("inactive"));
    m_object->SetActive(true);
    m_world.Step(5);
    EXPECT_EQ(m_finished, "Wave");
}

TEST_F(AnimatorHelperTest, LayersAreIndependentAndACallbackCanPlayOn) {
    m_helper->Play("Wave", [this] { m_helper->Play("Wave", Note("second")); });
    // The last argument picks the layer; Blink ends after some 15 frames without disturbing Wave
    // on layer 0.
    m_helper->Play("Blink", Note("Blink "), 0, false, 0, 1);
    m_world.Step(50);
    EXPECT_EQ(m_finished, "Blink ");
    m_world.Step(20);
    EXPECT_EQ(m_finished, "Blink second");
    // The controller has layers 0 and 1, and an index beyond them gives an empty name.
    EXPECT_EQ(m_helper->GetCurrentStateName(2), "");
}

TEST_F(AnimatorHelperTest, ResumesWhereItWasWhenEnabledAgain) {
    m_helper->Play("Wave", Note("Wave"));
    m_world.Step(16);
    m_object->SetActive(false);
    m_world.Step(60);
    m_object->SetActive(true);
    // 21 active frames are short of Wave's 30, so the pause was not counted. The next 15 reach the
    // end, which they would not if Wave had started over.
    m_world.Step(5);
    EXPECT_EQ(m_finished, "");
    m_world.Step(15);
    EXPECT_EQ(m_finished, "Wave");
}

} // namespace
} // namespace pw

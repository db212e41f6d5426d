/*
 * Checks the easing curves and the routines that move, turn, scale and fade things over time. Each
 * routine test starts its work on a runner component, steps the world and reads what the callbacks
 * recorded or where the target ended up. StartRoutine already runs the first frame, so a tween has
 * a value, and work without length is done, before any step.
 */
#include "base/EnumNames.h"
#include "engine/scene/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/graphics/Graphic.h"
#include "kit/tween/CoroutineUtils.h"
#include "support/TestWorld.h"

#include <gmock/gmock.h>

namespace pw {
namespace {

using namespace CoroutineUtils;
using BVEase::Type;

class TweenTest : public testing::Test {
protected:
    Callback<float> Record() {
        return [this](float value) { m_values.push_back(value); };
    }
    Callback<> CountFinish() {
        return [this] { ++m_finishes; };
    }

    TestWorld m_world;
    Ref<Component> m_runner = m_world.Add<Component>();
    Ref<SceneObject> m_target = SceneObject::Create("Target");
    std::vector<float> m_values;
    int m_finishes = 0;
};

TEST(BVEase, EveryCurveRunsFromZeroToOneThroughItsOwnPoints) {
    // At a quarter of the time: in, out and in-out of each family, in the order of the enum.
    constexpr std::array QUARTERS = {0.25,    0.07612,  0.38268, 0.14645, -0.06414, 0.81741, -0.09968, 0.0625,
                                     0.4375,  0.125,    0.01563, 0.57813, 0.0625,   0.00391, 0.68359,  0.03125,
                                     0.00098, 0.7627,   0.01563, 0.00552, 0.82322,  0.01563, 0.03175,  0.66144,
                                     0.06699, -0.00552, 0.91161, 0.01197, 0.02734,  0.47266, 0.11719,  0.25};
    // The index doubles as the enum value, so the table must keep the enum's order and have an
    // entry for each type tested.
    for (int index = 0; const double quarter : QUARTERS) {
        const auto type = static_cast<Type>(index++);
        const BVEase::EaseFunction ease = BVEase::GetEase(type);
        SCOPED_TRACE(EnumName(type));
        EXPECT_NEAR(ease(0), 0, 1e-6);
        EXPECT_NEAR(ease(0.25f), quarter, 1e-4);
        EXPECT_NEAR(ease(1), 1, 1e-6);
        if (EnumName(type).starts_with("IN_OUT")) {
            // An in-out curve is symmetric about its middle, so its value at three quarters
            // follows from the one at a quarter: 0.0625 in gives 0.9375.
            EXPECT_NEAR(ease(0.75f), 1 - quarter, 1e-4);
        }
    }
    // A curve without keys acts as a straight line. One with keys is taken as it is, so its
    // results may pass 1: halfway to 4 is 2.
    EXPECT_EQ(BVEase::GetEase(AnimationCurve())(0.3f), 0.3f);
    EXPECT_FLOAT_EQ(BVEase::GetEase(AnimationCurve::Linear(0, 0, 1, 4))(0.5f), 2);
}

TEST_F(TweenTest, StartsOneFrameAlongAndFinishesAFrameAfterItsEndValue) {
    // After one tick of 2.5 the value is 4 and after two it is 8. The third tick would pass the
    // end and is held at 10. The finish callback waits for one more frame.
    m_runner->StartRoutine(LerpFloat(0, 10, 2.5f * Time::TICK, Record(), CountFinish()));
    m_world.Step(2);
    EXPECT_THAT(m_values, testing::Pointwise(testing::FloatNear(1e-4f), {4.0f, 8.0f, 10.0f}));
    EXPECT_EQ(m_finishes, 0);
    m_world.Step();
    EXPECT_EQ(m_finishes, 1);
    EXPECT_EQ(m_values.size(), 3);
}

TEST_F(TweenTest, OnlyAnUnclampedTweenOvershootsAndAnObjectStillEndsExactly) {
    for (const bool clamp : {true, false}) {
        float largest = 0;
        const auto watch = [&](Vec3 scale) { largest = std::max(largest, scale.x); };
        m_runner->StartRoutine(ScaleTo(*m_target, Vec3(0), Vec3(1), 0.21f, Type::OUT_BACK, watch, {}, clamp));
        m_world.Step(20);
        // The curve rises above 1 before it settles, which the clamped run must hide. Either way
        // the last scale is exactly the goal.
        EXPECT_EQ(largest > 1, !clamp);
        EXPECT_EQ(m_target->LocalScale(), Vec3(1));
    }
}

TEST_F(TweenTest, WhileTimeStandsStillOnlyUnscaledWorkGoesOnAndNothingIsNaN) {
    Time::SetScale(0);
    // Lets the zero scale take hold, so the routines below start with no time passing.
    m_world.Step();
    // With no length and no elapsed time, progress would be 0 / 0; the tween has to go straight to
    // its end value.
    m_runner->StartRoutine(LerpFloat(0, 10, 0, Record()));
    EXPECT_THAT(m_values, testing::ElementsAre(10));
    // Scaled time never moves on, so this callback must not run. The two that finish below count
    // real time.
    m_runner->StartRoutine(Delay(0.1f, [] { ADD_FAILURE(); }));
    m_runner->StartRoutine(DelayRealtime(0.1f, CountFinish()));
    m_runner->StartRoutine(MoveTo(*m_target, Vec3(0), Vec3(5), 0.1f, {}, {}, CountFinish(), true, true));
    m_world.Step(20);
    EXPECT_EQ(m_finishes, 2);
}

TEST_F(TweenTest, EndsInSilenceWhenItsTargetOrAnOwnerIsGone) {
    const std::array handles = {
        m_runner->StartRoutine(MoveTo(*m_target, Vec3(0), Vec3(5), 1, {}, {}, CountFinish())),
        m_runner->StartRoutine(RotateTo(*m_target, Vec3(5), 1, {}, {}, CountFinish())),
        m_runner->StartRoutine(Rotate(*m_target, Vec3(5), 1, {}, {}, CountFinish())),
        m_runner->StartRoutine(LerpFloat(0, 1, 1, Record(), {m_target.Get(), [] {}})),
    };
    m_target->DestroyImmediate();
    m_world.Step(2);
    EXPECT_TRUE(std::ranges::none_of(handles, &RoutineHandle::IsRunning));
    EXPECT_EQ(m_finishes, 0);
    // One value came at the start, and at most one more may follow the destruction.
    EXPECT_LE(m_values.size(), 2);
}

TEST_F(TweenTest, TurnsArriveAndWorkWithNoLengthFinishesAtOnce) {
    // Leaves the target at 30 degrees, where the longer turn below begins.
    m_runner->StartRoutine(RotateToLocal(*m_target, {0, 30, 0}, 0, {}, {}, CountFinish()));
    m_runner->StartRoutine(WaitFrames(0, CountFinish()));
    EXPECT_EQ(m_finishes, 2);
    m_runner->StartRoutine(Rotate(*m_target, {0, 90, 0}, 2, {}, {}, CountFinish()));
    m_world.Step(15);
    // Halfway from 30 to 90. The angle given is the one to arrive at; added to 30 it would have
    // led to 120.
    EXPECT_NEAR(m_target->EulerAngles().y, 60, 0.1f);
    m_world.Step(16);
    EXPECT_NEAR(m_target->EulerAngles().y, 90, 0.01f);
    EXPECT_EQ(m_finishes, 3);
}

TEST_F(TweenTest, AFadeKeepsTheColourThatItFoundWhenItWasCalled) {
    const Ref<Graphic> graphic = m_target->AddComponent<Graphic>();
    const Ref<CanvasGroup> group = m_target->AddComponent<CanvasGroup>();
    graphic->SetColor({1, 0, 0, 1});
    Routine fade = LerpAlpha(*graphic, 1, 0.5f, 0.1f);
    // The fade has been created but not started. It ends in red, so it took its colour from the
    // call and overwrites this black.
    graphic->SetColor(Color::BLACK);
    m_runner->StartRoutine(std::move(fade));
    m_runner->StartRoutine(LerpAlpha(*group, 1, 0.25f, 0.1f, {}, Record()));
    m_world.Step(10);
    EXPECT_EQ(graphic->GetColor(), (Color{1, 0, 0, 0.5f}));
    EXPECT_EQ(group->GetAlpha(), 0.25f);
    EXPECT_EQ(m_values.back(), 0.25f);
}

} // namespace
} // namespace pw

/*
 * Fixes the conventions of the math helpers: the direction of turns, the range of angles read
 * back, and the answers for degenerate input. Curves and random ranges are checked at their ends
 * too.
 */
#include "base/math/Math.h"
#include "base/math/AnimationCurve.h"
#include "base/math/Random.h"

#include <gtest/gtest.h>

namespace pw {
namespace {

TEST(Math, YawTurnsRightPitchTurnsDownAndAnglesReadBackWithinOneTurn) {
    EXPECT_LT(glm::distance(Euler(0, 90, 0) * Axis::FORWARD, Axis::RIGHT), 1e-5f);
    EXPECT_LT(glm::distance(Euler(90, 0, 0) * Axis::FORWARD, -Axis::UP), 1e-5f);
    EXPECT_LT(Angle(LookRotation({1, -1, 0}), Euler(45, 90, 0)), 1e-3f);
    // Negative angles read back a turn higher, -30 as 330. At a pitch of 90 yaw and roll turn
    // about the same axis, so that case has no single answer by nature.
    const std::pair<Vec3, Vec3> cases[] = {
        {{20, -30, 40}, {20, 330, 40}}, {{-10, 200, 0}, {350, 200, 0}}, {{90, 25, 0}, {90, 25, 0}}};
    for (const auto& [given, read] : cases) {
        EXPECT_LT(glm::distance(ToEuler(Euler(given)), read), 1e-2f);
    }
}

TEST(Math, DegenerateInputsGiveNumbers) {
    float velocity = 0;
    // Without smoothing time the value jumps to its target; without elapsed time it stays put.
    EXPECT_NEAR(SmoothDamp(0, 5, velocity, 0, 0.016f), 5, 1e-2f);
    EXPECT_EQ(SmoothDamp(1, 5, velocity, 1, 0), 1);
    EXPECT_EQ(Normalized(Vec3(0)), Vec3(0));
    EXPECT_EQ(Lerp(1.0f, 2.0f, 7), 2);
    EXPECT_NEAR(glm::length(LookRotation(Axis::UP)), 1, 1e-5f);
}

TEST(AnimationCurve, FollowsItsSlopesAndIsFlatBeyondItsEnds) {
    EXPECT_FLOAT_EQ(AnimationCurve::Linear(0, 1, 2, 5).Evaluate(0.5f), 2);
    // 3 * 0.25² - 2 * 0.25³ = 0.1875 - 0.03125 = 0.15625.
    EXPECT_FLOAT_EQ(AnimationCurve::EaseInOut(0, 0, 1, 1).Evaluate(0.25f), 0.15625f);
    EXPECT_EQ(AnimationCurve::Linear(0, 1, 2, 5).Evaluate(9), 5);
}

TEST(Random, AnIntegerRangeCoversAllButItsTop) {
    RandomStream stream(7);
    std::set<int> seen;
    for (int draw = 0; draw < 200; ++draw) {
        seen.insert(stream.Range(-1, 3));
    }
    EXPECT_EQ(seen, (std::set{-1, 0, 1, 2}));
    EXPECT_EQ(stream.Range(4, 4), 4);
}

} // namespace
} // namespace pw

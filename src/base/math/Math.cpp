/*
 * Implements the scalar, vector and rotation helpers. The scalar and vector versions of movement
 * share the templates StepTowards and Spring, and the angle functions are built on Repeat.
 * Rotations that have no defined direction fall back to a fixed answer, so that no NaN arises from
 * a zero vector.
 */
#include "base/math/Math.h"

#include <limits>

namespace pw {
namespace {

template <class V>
V StepTowards(V current, V target, float maxDistance) {
    const float distance = glm::length(target - current);
    return distance == 0 || distance <= maxDistance ? target : current + (target - current) / distance * maxDistance;
}

template <class V>
V Spring(V current, V target, V& velocity, float smoothTime, float deltaTime) {
    if (deltaTime <= 0) {
        return current;
    }
    const float stiffness = 2 / std::max(smoothTime, 1e-4f);
    const float x = stiffness * deltaTime;
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x); // close to exp(-x)
    const V offset = current - target;
    const V push = (velocity + stiffness * offset) * deltaTime;
    const V next = (offset + push) * decay;
    // The offset has changed sides, so the target was passed: stop there and drop the velocity.
    const bool overshot = glm::dot(offset, next) < 0;
    velocity = overshot ? V(0) : (velocity - stiffness * push) * decay;
    return overshot ? target : target + next;
}

float ToTurn(float radians) {
    const float degrees = radians * RAD_TO_DEG;
    // Rounding noise just below zero must not read back as 359.9999.
    return degrees < -1e-4f ? degrees + 360 : std::max(degrees, 0.0f);
}

} // namespace

float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

float SmoothStep(float from, float to, float t) {
    // The parameter t is a fraction, not a position between the ends: SmoothStep(0, 10, 0.25) is
    // 1.5625.
    t = Clamp01(t);
    return LerpUnclamped(from, to, t * t * (3 - 2 * t));
}

float Sign(float value) {
    return value >= 0 ? 1.0f : -1.0f;
}

int RoundToInt(float value) {
    return static_cast<int>(std::lrint(value));
}

bool Approximately(float a, float b) {
    // The tolerance scales with the operands, so a comparison with 0 is all but exact.
    const float tolerance = 1e-6f * std::max(std::abs(a), std::abs(b));
    return std::abs(a - b) <= std::max(tolerance, std::numeric_limits<float>::min());
}

float Repeat(float value, float length) {
    const float wrapped = length > 0 ? value - std::floor(value / length) * length : 0;
    // A tiny negative value can round up to length itself, which must wrap to 0. A length of zero
    // or less also ends here.
    return wrapped < length ? std::max(wrapped, 0.0f) : 0;
}

float PingPong(float value, float length) {
    // With length 5, the value 7 gives 5 - |7 - 5| = 3.
    return length - std::abs(Repeat(value, 2 * length) - length);
}

float DeltaAngle(float from, float to) {
    // From 350 to 10 the difference of -340 wraps to 20; the other way 340 becomes -20.
    const float delta = Repeat(to - from, 360);
    return delta > 180 ? delta - 360 : delta;
}

float LerpAngle(float from, float to, float t) {
    return from + DeltaAngle(from, to) * Clamp01(t);
}

float MoveTowards(float current, float target, float maxDistance) {
    return std::abs(target - current) <= maxDistance ? target : current + Sign(target - current) * maxDistance;
}

Vec2 MoveTowards(Vec2 current, Vec2 target, float maxDistance) {
    return StepTowards(current, target, maxDistance);
}

Vec3 MoveTowards(Vec3 current, Vec3 target, float maxDistance) {
    return StepTowards(current, target, maxDistance);
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime, float maxSpeed) {
    // Limits speed by pulling the target closer: at maxSpeed 10 and smoothTime 0.5 the spring aims
    // at most 5 away.
    const float reach = maxSpeed * std::max(smoothTime, 1e-4f);
    return Spring(current, Clamp(target, current - reach, current + reach), velocity, smoothTime, deltaTime);
}

Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime) {
    return Spring(current, target, velocity, smoothTime, deltaTime);
}

float Angle(Vec3 from, Vec3 to) {
    // Unlike an arc cosine, this needs no unit vectors, stays accurate at small angles and gives 0
    // for a zero vector.
    return std::atan2(glm::length(glm::cross(from, to)), glm::dot(from, to)) * RAD_TO_DEG;
}

Quat Euler(Vec3 degrees) {
    return AngleAxis(degrees.y, Axis::UP) * AngleAxis(degrees.x, Axis::RIGHT) * AngleAxis(degrees.z, Axis::FORWARD);
}

Quat Euler(float x, float y, float z) {
    return Euler({x, y, z});
}

Vec3 ToEuler(Quat rotation) {
    const glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
    // The cosine of the pitch, never negative, so the pitch lies within 90 degrees of level and
    // -30 reads back as 330.
    const float level = std::hypot(m[2].x, m[2].z);
    const float pitch = ToTurn(std::atan2(-m[2].y, level));
    if (level < 1e-4f) { // straight up or down, where yaw and roll are the same turn
        return {pitch, ToTurn(std::atan2(-m[0].z, m[0].x)), 0};
    }
    return {pitch, ToTurn(std::atan2(m[2].x, m[2].z)), ToTurn(std::atan2(m[0].y, m[1].y))};
}

Quat AngleAxis(float degrees, Vec3 axis) {
    const Vec3 unit = Normalized(axis);
    return unit == Vec3(0) ? NO_ROTATION : glm::angleAxis(degrees * DEG_TO_RAD, unit);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3(0)) {
        return NO_ROTATION;
    }
    Vec3 x = Normalized(glm::cross(up, z));
    if (x == Vec3(0)) {
        // Forward is parallel to up, so another sideways axis is needed. The test on z.x picks a
        // reference that is not parallel to z as well.
        x = std::abs(z.x) < 0.9f ? Normalized(Axis::RIGHT - z * z.x) : Normalized(glm::cross(Axis::UP, z));
    }
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

float Angle(Quat from, Quat to) {
    const Quat turn = glm::conjugate(from) * to;
    // A quaternion and its negative are the same turn; the absolute value picks the one of at most
    // 180 degrees.
    return 2 * std::atan2(glm::length(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w)) * RAD_TO_DEG;
}

Quat LerpUnclamped(Quat from, Quat to, float t) {
    return glm::normalize(from * (1 - t) + to * (glm::dot(from, to) < 0 ? -t : t));
}

Quat Lerp(Quat from, Quat to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

Quat Slerp(Quat from, Quat to, float t) {
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

} // namespace pw

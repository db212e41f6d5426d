#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

/// Scalars, vectors and rotations. The axes are left-handed (+x right, +y up, +z forward) and angles are degrees.
namespace pw {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

namespace Axis {
inline constexpr Vec3 RIGHT{1, 0, 0};
inline constexpr Vec3 UP{0, 1, 0};
inline constexpr Vec3 FORWARD{0, 0, 1};
} // namespace Axis

inline constexpr Quat NO_ROTATION{1, 0, 0, 0};
inline constexpr float PI = std::numbers::pi_v<float>;
inline constexpr float DEG_TO_RAD = PI / 180;
inline constexpr float RAD_TO_DEG = 180 / PI;

/// Unlike std::clamp, this tolerates low > high: low wins.
template <class T>
constexpr T Clamp(T value, std::type_identity_t<T> low, std::type_identity_t<T> high) {
    return value < low ? low : (value > high ? high : value);
}

constexpr float Clamp01(float value) {
    return Clamp(value, 0, 1);
}

template <class T>
constexpr T LerpUnclamped(const T& from, const std::type_identity_t<T>& to, float t) {
    return from + (to - from) * t;
}

template <class T>
constexpr T Lerp(const T& from, const std::type_identity_t<T>& to, float t) {
    static_assert(!std::is_integral_v<T>, "interpolate floats");
    return LerpUnclamped(from, to, Clamp01(t));
}

/// Where value lies between from and to, in [0, 1]; 0 when they are equal.
float InverseLerp(float from, float to, float value);
float SmoothStep(float from, float to, float t);
/// 1 for zero.
float Sign(float value);
/// Halves round to even.
int RoundToInt(float value);
bool Approximately(float a, float b);
/// Wraps into [0, length).
float Repeat(float value, float length);
float PingPong(float value, float length);
/// The shortest turn between two angles, in (-180, 180].
float DeltaAngle(float from, float to);
float LerpAngle(float from, float to, float t);

float MoveTowards(float current, float target, float maxDistance);
Vec2 MoveTowards(Vec2 current, Vec2 target, float maxDistance);
Vec3 MoveTowards(Vec3 current, Vec3 target, float maxDistance);

/// A critically damped spring that never overshoots; velocity carries its state from call to call.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed = INFINITY);
Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime);

/// A vector too short to have a direction gives zero.
template <glm::length_t N>
glm::vec<N, float> Normalized(const glm::vec<N, float>& vector) {
    const float length = glm::length(vector);
    return length > 1e-5f ? vector / length : glm::vec<N, float>(0);
}

template <glm::length_t N>
glm::vec<N, float> ClampMagnitude(const glm::vec<N, float>& vector, float maxLength) {
    return glm::length(vector) > maxLength ? Normalized(vector) * maxLength : vector;
}

float Angle(Vec3 from, Vec3 to);

/// Applied z, then x, then y: positive yaw turns right and positive pitch turns down.
Quat Euler(Vec3 degrees);
Quat Euler(float x, float y, float z);
/// Each angle is in [0, 360).
Vec3 ToEuler(Quat rotation);
Quat AngleAxis(float degrees, Vec3 axis);
/// Turns +z onto forward; no rotation when forward is zero.
Quat LookRotation(Vec3 forward, Vec3 up = Axis::UP);
float Angle(Quat from, Quat to);
Quat LerpUnclamped(Quat from, Quat to, float t);
Quat Lerp(Quat from, Quat to, float t);
Quat Slerp(Quat from, Quat to, float t);

} // namespace pw

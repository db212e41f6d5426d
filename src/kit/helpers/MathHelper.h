#pragma once

#include "base/Ref.h"
#include "base/math/Color.h"

#include <cstdint>
#include <limits>
#include <span>
#include <string>

namespace pw {

class SceneObject;

/// Everyday sums for game code. Angles are degrees, except on circles.
namespace MathHelper {

template <glm::length_t N>
glm::vec<N, float> Abs(const glm::vec<N, float>& vector) {
    return glm::abs(vector);
}

float MapFloatUnclamped(float value, float inMin, float inMax, float outMin, float outMax);
float MapFloatClamped(float value, float inMin, float inMax, float outMin, float outMax);
float Remap(float value, float from1, float to1, float from2, float to2);
float KeyInterpolate(float key, float minKey, float maxKey, float minValue, float maxValue);
/// Wraps on overflow.
std::int64_t LongPower(std::int64_t base, std::uint64_t exponent);

/// Of the line from one point to the other, against the x axis: from -180 to 180.
float AngleBetween(Vec2 vec1, Vec2 vec2);
/// The same on the ground, with z for y.
float AngleBetween3D(Vec3 vec1, Vec3 vec2);
/// Into [0, 360).
float NormalizeAngle(float eulerAngle);
/// Clamps to whichever turn of the range is nearest, so 350 is within -30 to 30.
float ClampAngle(float angle, float min, float max);
Quat LookAt2D(Vec3 from, Vec3 target);
/// To the nearest multiple about z; a tie goes up.
Quat RoundRotation2D(Quat rotation, float anglePrecision);

Vec3 DirectionTo(Vec3 from, Vec3 target);
Vec3 PerpendicularVector2D(Vec3 vector, bool left = true);
/// About z.
Vec3 RotateDirectionByAngle(Vec3 direction, float angle);
Vec3 LimitMagnitude(Vec3 vector, float maxMagnitude);

// Circles use radians and, unless one is given, a radius of 1. The 3D forms lie on the ground.
float AngleOnCircle(Vec2 circleCenter, Vec2 pointOnCircle);
float AngleOnCircle3D(Vec3 circleCenter, Vec3 point);
Vec3 PointOnCircle(Vec3 circleCenter, float angle);
Vec3 PointOnCircle3D(Vec3 circleCenter, float angle);
/// Where a point will be after this frame.
Vec3 MoveInCircle(Vec3 circleCenter, float radius, float angleOnCircle, float angularVelocity, bool clockwise = false);
Vec3 MoveInCircleByAngle3D(Vec3 circleCenter, float startAngle, float angle);
Vec3 RotateByAngle(Vec3 vector, float angle);

/// The first of the nearest; none when none is nearer than maxDistance.
Ref<SceneObject> GetClosest(Vec3 referencePoint, std::span<const Ref<SceneObject>> objects,
                            float maxDistance = std::numeric_limits<float>::infinity());
/// Minus infinity when there are no points.
Vec3 GetClosest(Vec3 referencePoint, std::span<const Vec3> points);

/// Bright, and never garish.
Color MakeRandomColour();
/// Reads RGB, RGBA, RRGGBB or RRGGBBAA; anything else is white.
Color HexToColor(std::string_view hexCode);
/// RRGGBBAA.
std::string ColorToHex(Color colour);
bool AreColoursEqual(Color colour1, Color colour2, float tolerance = 0.02f);

} // namespace MathHelper
} // namespace pw

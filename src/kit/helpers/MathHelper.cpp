/*
 * Sums for ranges, angles, circles, nearest things and colours. Angles between points come from
 * one arctangent in AngleOnCircle, in radians; AngleBetween turns it into degrees, and the 3D
 * forms pass z in place of y. The range maps divide by the width of the input range, so its ends
 * must differ. Nothing is kept between calls, though MoveInCircle reads the frame time and
 * MakeRandomColour draws random numbers.
 */
#include "kit/helpers/MathHelper.h"

#include "base/math/Random.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

#include <fmt/format.h>

namespace pw::MathHelper {
namespace {

constexpr float FULL_TURN = 360;

Vec2 OnGround(Vec3 point) {
    return {point.x, point.z};
}

Color FromHsv(float hue, float saturation, float value) {
    // Each channel is the same clamped wave over the hue, shifted by a third of a turn. Hue 0
    // gives (3, 1, 1) after the abs, then (2, 0, 0), and clamps to (1, 0, 0), pure red.
    const Vec3 pure = glm::clamp(glm::abs(glm::mod(hue * 6 + Vec3(0, 4, 2), 6.0f) - 3.0f) - 1.0f, 0.0f, 1.0f);
    return Color::From(Vec4(Lerp(Vec3(1), pure, saturation) * value, 1));
}

} // namespace

float MapFloatUnclamped(float value, float inMin, float inMax, float outMin, float outMax) {
    return (value - inMin) * (outMax - outMin) / (inMax - inMin) + outMin;
}

float MapFloatClamped(float value, float inMin, float inMax, float outMin, float outMax) {
    return Clamp(MapFloatUnclamped(value, inMin, inMax, outMin, outMax), outMin, outMax);
}

float Remap(float value, float from1, float to1, float from2, float to2) {
    return (value - from1) / (to1 - from1) * (to2 - from2) + from2;
}

float KeyInterpolate(float key, float minKey, float maxKey, float minValue, float maxValue) {
    return Lerp(minValue, maxValue, (key - minKey) / (maxKey - minKey));
}

std::int64_t LongPower(std::int64_t base, std::uint64_t exponent) {
    std::uint64_t result = 1;
    // Squares the base once per binary digit of the exponent and multiplies in the squares whose
    // digit is 1: for 3 to the 5th, 3 * 81 = 243. The work is unsigned because signed overflow
    // would be undefined. An exponent of 0 gives 1.
    for (auto square = static_cast<std::uint64_t>(base); exponent > 0; exponent /= 2, square *= square) {
        result *= exponent % 2 == 1 ? square : 1;
    }
    return static_cast<std::int64_t>(result);
}

float AngleBetween(Vec2 vec1, Vec2 vec2) {
    return AngleOnCircle(vec1, vec2) * RAD_TO_DEG;
}

float AngleBetween3D(Vec3 vec1, Vec3 vec2) {
    return AngleBetween(OnGround(vec1), OnGround(vec2));
}

float NormalizeAngle(float eulerAngle) {
    const float remainder = std::fmod(eulerAngle, FULL_TURN);
    // The remainder keeps the sign of the input, so -90 becomes 270. The second fmod catches a
    // tiny negative remainder, which rounds to exactly 360 once the turn is added.
    return remainder < 0 ? std::fmod(remainder + FULL_TURN, FULL_TURN) : remainder;
}

float ClampAngle(float angle, float min, float max) {
    // The angle facing the middle of the range is where the nearest turn changes. For 350 within
    // -30 to 30 it is -180, floor(530 / 360) is 1, and the limits become 330 and 390, so 350 comes
    // back unchanged.
    const float opposite = (min + max) / 2 - FULL_TURN / 2;
    const float turns = std::floor((angle - opposite) / FULL_TURN) * FULL_TURN;
    return Clamp(angle, turns + min, turns + max);
}

Quat LookAt2D(Vec3 from, Vec3 target) {
    return Euler(0, 0, AngleBetween(Vec2(target), Vec2(from)) - 90);
}

Quat RoundRotation2D(Quat rotation, float anglePrecision) {
    // An angle comes back from a quaternion a hair off, which must not decide a tie.
    constexpr float SLACK = 1e-3f;
    // With a precision of 90, a 45 read back as 44.9999 still rounds up to 90. The precision must
    // not be zero.
    return Euler(0, 0, std::round((ToEuler(rotation).z + SLACK) / anglePrecision) * anglePrecision);
}

Vec3 DirectionTo(Vec3 from, Vec3 target) {
    return Normalized(target - from);
}

Vec3 PerpendicularVector2D(Vec3 vector, bool left) {
    return left ? Vec3(vector.y, -vector.x, 0) : Vec3(-vector.y, vector.x, 0);
}

Vec3 RotateDirectionByAngle(Vec3 direction, float angle) {
    return Euler(0, 0, angle) * direction;
}

Vec3 LimitMagnitude(Vec3 vector, float maxMagnitude) {
    return ClampMagnitude(vector, maxMagnitude);
}

float AngleOnCircle(Vec2 circleCenter, Vec2 pointOnCircle) {
    return std::atan2(pointOnCircle.y - circleCenter.y, pointOnCircle.x - circleCenter.x);
}

float AngleOnCircle3D(Vec3 circleCenter, Vec3 point) {
    return AngleOnCircle(OnGround(circleCenter), OnGround(point));
}

Vec3 PointOnCircle(Vec3 circleCenter, float angle) {
    return {circleCenter.x + std::cos(angle), circleCenter.y + std::sin(angle), 0};
}

Vec3 PointOnCircle3D(Vec3 circleCenter, float angle) {
    return {circleCenter.x + std::cos(angle), 0, circleCenter.z + std::sin(angle)};
}

Vec3 MoveInCircle(Vec3 circleCenter, float radius, float angleOnCircle, float angularVelocity, bool clockwise) {
    // The new angle is not handed back, so the caller has to advance its own. From 0, at 2 radians
    // a second and a step of 0.5 seconds, it is 1, or -1 when clockwise.
    const float angle = angleOnCircle + (clockwise ? -angularVelocity : angularVelocity) * Time::DeltaTime();
    return Vec3(Vec2(circleCenter), 0) + PointOnCircle(Vec3(0), angle) * radius;
}

Vec3 MoveInCircleByAngle3D(Vec3 circleCenter, float startAngle, float angle) {
    return PointOnCircle3D(circleCenter, startAngle + angle);
}

Vec3 RotateByAngle(Vec3 vector, float angle) {
    return MoveInCircleByAngle3D(Vec3(0), AngleOnCircle3D(Vec3(0), vector), angle);
}

Ref<SceneObject> GetClosest(Vec3 referencePoint, std::span<const Ref<SceneObject>> objects, float maxDistance) {
    Ref<SceneObject> closest;
    for (const Ref<SceneObject>& object : objects) {
        // A null entry gets the limit itself as its distance, which the strict test below then
        // turns down. As the limit shrinks to each hit, the same test keeps the first of equals.
        const float distance = object ? glm::distance(referencePoint, object->Position()) : maxDistance;
        if (distance < maxDistance) {
            closest = object;
            maxDistance = distance;
        }
    }
    return closest;
}

Vec3 GetClosest(Vec3 referencePoint, std::span<const Vec3> points) {
    const auto closest =
        std::ranges::min_element(points, {}, [&](Vec3 point) { return glm::distance(referencePoint, point); });
    return closest != points.end() ? *closest : Vec3(-std::numeric_limits<float>::infinity());
}

Color MakeRandomColour() {
    const float hue = Random::Range(0.0f, 0.8f);
    const float saturation = Random::Range(0.5f, 0.8f);
    return FromHsv(hue, saturation, Random::Range(0.8f, 1.0f));
}

Color HexToColor(std::string_view hexCode) {
    std::string text = "#";
    for (const char digit : hexCode) {
        // Up to four digits count as shorthand and are doubled, so F80 becomes #FF8800.
        text.append(hexCode.size() <= 4 ? 2 : 1, digit);
    }
    return Color::Parse(text).value_or(Color::WHITE);
}

std::string ColorToHex(Color colour) {
    // Clamping holds a channel to two digits: 2 gives FF, where 510 would print as 1FE.
    const auto byte = [](float channel) { return RoundToInt(Clamp01(channel) * 255); };
    return fmt::format("{:02X}{:02X}{:02X}{:02X}", byte(colour.r), byte(colour.g), byte(colour.b), byte(colour.a));
}

bool AreColoursEqual(Color colour1, Color colour2, float tolerance) {
    // Alpha counts as well, and the test is strict, so a tolerance of 0 finds even identical
    // colours different.
    return glm::all(glm::lessThan(Abs((colour1 - colour2).ToVec4()), Vec4(tolerance)));
}

} // namespace pw::MathHelper

/*
 * Evaluates the easing curves and maps a Type to one of them through a table of function pointers.
 * Apart from sine and elastic, the in-out curves are built by InThenOut from an ease-in. The
 * functions keep no state, so a curve depends on its argument alone.
 */
#include "kit/tween/BVEase.h"

#include "base/math/Math.h"

#include <array>

namespace pw::BVEase {
namespace {

constexpr float BACK_C1 = 1.70158f;
constexpr float BACK_C2 = BACK_C1 * 1.525f;
constexpr float BACK_C3 = BACK_C1 + 1;
constexpr float BOUNCE_N1 = 7.5625f;
constexpr float BOUNCE_D1 = 2.75f;
constexpr float ELASTIC_C4 = 2 * PI / 3;
constexpr float ELASTIC_C5 = 2 * PI / 4.5f;

/// In the order of Type.
constexpr std::array FUNCTIONS = {
    Linear,        EaseInSine,     EaseOutSine,    EaseInOutSine, EaseInBack,     EaseOutBack,    EaseInOutBack,
    EaseInQuad,    EaseOutQuad,    EaseInOutQuad,  EaseInCubic,   EaseOutCubic,   EaseInOutCubic, EaseInQuart,
    EaseOutQuart,  EaseInOutQuart, EaseInQuint,    EaseOutQuint,  EaseInOutQuint, EaseInExpo,     EaseOutExpo,
    EaseInOutExpo, EaseInCirc,     EaseOutCirc,    EaseInOutCirc, EaseInElastic,  EaseOutElastic, EaseInOutElastic,
    EaseInBounce,  EaseOutBounce,  EaseInOutBounce};
// Checks the length only. Two swapped entries would still compile, so a new Type needs the same
// place in both lists, before NONE.
static_assert(FUNCTIONS.size() == static_cast<std::size_t>(Type::NONE));

// EXPONENT must be at least 1, where the recursion stops. Power<3>(x) unfolds to x * x * x.
template <int EXPONENT>
float Power(float x) {
    if constexpr (EXPONENT == 1) {
        return x;
    } else {
        return Power<EXPONENT - 1>(x) * x;
    }
}

/// The curve in the first half of the time, and its mirror image in the second.
float InThenOut(float (*easeIn)(float), float x) {
    // With EaseInQuad, 0.25 gives 0.5 squared over 2, which is 0.125, and 0.75 gives 1 - 0.125 =
    // 0.875.
    return x < 0.5f ? easeIn(2 * x) / 2 : 1 - easeIn(2 - 2 * x) / 2;
}

bool IsEnd(float x) {
    return x == 0 || x == 1;
}

} // namespace

// NONE and values outside the enum fall back to Linear, which also keeps the table index in range.
EaseFunction::EaseFunction(Type type)
    : m_function(type >= Type::LINEAR && type < Type::NONE ? FUNCTIONS[static_cast<std::size_t>(type)] : Linear) {}

// Linear is needed even here, as operator() calls m_function when the curve has no keys.
EaseFunction::EaseFunction(AnimationCurve curve) : m_function(Linear), m_curve(std::move(curve)) {}

float Linear(float x) {
    return x;
}

float EaseInSine(float x) {
    return 1 - std::cos(x * PI / 2);
}

float EaseOutSine(float x) {
    return std::sin(x * PI / 2);
}

float EaseInOutSine(float x) {
    return -(std::cos(PI * x) - 1) / 2;
}

// Dips below 0 before it rises, to about -0.088 at x = 0.5. The two coefficients differ by 1, so
// the curve ends at 1.
float EaseInBack(float x) {
    return BACK_C3 * Power<3>(x) - BACK_C1 * Power<2>(x);
}

float EaseOutBack(float x) {
    return 1 + BACK_C3 * Power<3>(x - 1) + BACK_C1 * Power<2>(x - 1);
}

float EaseInOutBack(float x) {
    return InThenOut([](float t) { return Power<2>(t) * ((BACK_C2 + 1) * t - BACK_C2); }, x);
}

float EaseInQuad(float x) {
    return Power<2>(x);
}

float EaseOutQuad(float x) {
    return 1 - EaseInQuad(1 - x);
}

float EaseInOutQuad(float x) {
    return InThenOut(EaseInQuad, x);
}

float EaseInCubic(float x) {
    return Power<3>(x);
}

float EaseOutCubic(float x) {
    return 1 - EaseInCubic(1 - x);
}

float EaseInOutCubic(float x) {
    return InThenOut(EaseInCubic, x);
}

float EaseInQuart(float x) {
    return Power<4>(x);
}

float EaseOutQuart(float x) {
    return 1 - EaseInQuart(1 - x);
}

float EaseInOutQuart(float x) {
    return InThenOut(EaseInQuart, x);
}

float EaseInQuint(float x) {
    return Power<5>(x);
}

float EaseOutQuint(float x) {
    return 1 - EaseInQuint(1 - x);
}

float EaseInOutQuint(float x) {
    return InThenOut(EaseInQuint, x);
}

// 2 to the power of -10 is about 0.001, so without the special case the curve would not start at
// 0.
float EaseInExpo(float x) {
    return x == 0 ? 0 : std::exp2(10 * x - 10);
}

float EaseOutExpo(float x) {
    return x == 1 ? 1 : 1 - std::exp2(-10 * x);
}

float EaseInOutExpo(float x) {
    return InThenOut(EaseInExpo, x);
}

// Needs x from -1 to 1. Further out the root is taken of a negative number and gives NaN.
float EaseInCirc(float x) {
    return 1 - std::sqrt(1 - Power<2>(x));
}

float EaseOutCirc(float x) {
    return std::sqrt(1 - Power<2>(x - 1));
}

float EaseInOutCirc(float x) {
    return InThenOut(EaseInCirc, x);
}

float EaseInElastic(float x) {
    return IsEnd(x) ? x : -std::exp2(10 * x - 10) * std::sin((10 * x - 10.75f) * ELASTIC_C4);
}

float EaseOutElastic(float x) {
    return IsEnd(x) ? x : std::exp2(-10 * x) * std::sin((10 * x - 0.75f) * ELASTIC_C4) + 1;
}

float EaseInOutElastic(float x) {
    if (IsEnd(x)) {
        return x;
    }
    // At x = 0.5 the wave is -1 and the power is 1, so both halves give 0.5 and meet without a
    // jump.
    const float wave = std::sin((20 * x - 11.125f) * ELASTIC_C5);
    return x < 0.5f ? -std::exp2(20 * x - 10) * wave / 2 : std::exp2(10 - 20 * x) * wave / 2 + 1;
}

float EaseInBounce(float x) {
    return 1 - EaseOutBounce(1 - x);
}

float EaseOutBounce(float x) {
    // A parabola with its lowest value, top, at x = middle / BOUNCE_D1. BOUNCE_N1 is BOUNCE_D1
    // squared, so neighbouring hops meet at 1. For example, x = 0.5 falls in the second hop and
    // gives 0.015625 + 0.75 = 0.765625.
    const auto hop = [x](float middle, float top) { return BOUNCE_N1 * Power<2>(x - middle / BOUNCE_D1) + top; };
    if (x < 1 / BOUNCE_D1) {
        return hop(0, 0);
    }
    if (x < 2 / BOUNCE_D1) {
        return hop(1.5f, 0.75f);
    }
    return x < 2.5f / BOUNCE_D1 ? hop(2.25f, 0.9375f) : hop(2.625f, 0.984375f);
}

float EaseInOutBounce(float x) {
    return InThenOut(EaseInBounce, x);
}

} // namespace pw::BVEase

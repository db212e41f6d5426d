#pragma once

#include "base/math/AnimationCurve.h"

/// The standard easing curves, from a share of the time to a share of the way. None of them clamps.
namespace pw::BVEase {

enum class Type {
    LINEAR,
    IN_SINE,
    OUT_SINE,
    IN_OUT_SINE,
    IN_BACK,
    OUT_BACK,
    IN_OUT_BACK,
    IN_QUAD,
    OUT_QUAD,
    IN_OUT_QUAD,
    IN_CUBIC,
    OUT_CUBIC,
    IN_OUT_CUBIC,
    IN_QUART,
    OUT_QUART,
    IN_OUT_QUART,
    IN_QUINT,
    OUT_QUINT,
    IN_OUT_QUINT,
    IN_EXPO,
    OUT_EXPO,
    IN_OUT_EXPO,
    IN_CIRC,
    OUT_CIRC,
    IN_OUT_CIRC,
    IN_ELASTIC,
    OUT_ELASTIC,
    IN_OUT_ELASTIC,
    IN_BOUNCE,
    OUT_BOUNCE,
    IN_OUT_BOUNCE,
    NONE,
};

/// A standard curve or a drawn one. Wherever one is asked for, a Type or an AnimationCurve will do.
class EaseFunction {
public:
    EaseFunction(Type type = Type::LINEAR);
    /// A curve with no keys is linear.
    EaseFunction(AnimationCurve curve);

    float operator()(float x) const { return m_curve.Keys().empty() ? m_function(x) : m_curve.Evaluate(x); }

private:
    float (*m_function)(float);
    AnimationCurve m_curve;
};

inline EaseFunction GetEase(EaseFunction typeOrCurve) {
    return typeOrCurve;
}

float Linear(float x);
float EaseInSine(float x);
float EaseOutSine(float x);
float EaseInOutSine(float x);
float EaseInBack(float x);
float EaseOutBack(float x);
float EaseInOutBack(float x);
float EaseInQuad(float x);
float EaseOutQuad(float x);
float EaseInOutQuad(float x);
float EaseInCubic(float x);
float EaseOutCubic(float x);
float EaseInOutCubic(float x);
float EaseInQuart(float x);
float EaseOutQuart(float x);
float EaseInOutQuart(float x);
float EaseInQuint(float x);
float EaseOutQuint(float x);
float EaseInOutQuint(float x);
float EaseInExpo(float x);
float EaseOutExpo(float x);
float EaseInOutExpo(float x);
float EaseInCirc(float x);
float EaseOutCirc(float x);
float EaseInOutCirc(float x);
float EaseInElastic(float x);
float EaseOutElastic(float x);
float EaseInOutElastic(float x);
float EaseInBounce(float x);
float EaseOutBounce(float x);
float EaseInOutBounce(float x);

} // namespace pw::BVEase

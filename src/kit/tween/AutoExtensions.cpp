/*
 * Wraps the tweens of CoroutineUtils so that one call both builds the routine and hands it to
 * CoroutineHelper, and returns the handle of the running routine. No state is kept here. The
 * arguments are passed on in the order that the wrapped function expects, which is not the same
 * for all of them.
 */
#include "kit/tween/AutoExtensions.h"

#include "core/scene/CoroutineHelper.h"

namespace pw::AutoExtensions {

using namespace CoroutineUtils;

// The object's present position is not read. The first write places it one frame along the path
// from origin, so it jumps there if it was elsewhere.
RoutineHandle AutoMoveTo(SceneObject& object, Vec3 origin, Vec3 target, float duration, const Ease& ease,
                         Callback<Vec3> onValueChanged, Callback<> finishedCallback, bool clamp, bool unscaledTime) {
    return CoroutineHelper::Run(
        MoveTo(object, origin, target, duration, ease, onValueChanged, finishedCallback, clamp, unscaledTime));
}

RoutineHandle AutoMoveToLocal(SceneObject& object, Vec3 origin, Vec3 target, float duration, const Ease& ease,
                              Callback<Vec3> onValueChanged, Callback<> finishedCallback, bool clamp,
                              bool unscaledTime) {
    return CoroutineHelper::Run(
        MoveToLocal(object, origin, target, duration, ease, onValueChanged, finishedCallback, clamp, unscaledTime));
}

RoutineHandle AutoScaleTo(SceneObject& object, Vec3 startScale, Vec3 endScale, float duration, const Ease& ease,
                          Callback<Vec3> onValueChanged, Callback<> finishedCallback, bool clamp, bool unscaledTime) {
    return CoroutineHelper::Run(
        ScaleTo(object, startScale, endScale, duration, ease, onValueChanged, finishedCallback, clamp, unscaledTime));
}

// There is no clamp to pass on, as the turn by speed does not consult one.
RoutineHandle AutoRotate(SceneObject& object, Vec3 targetRot, float rotationSpeed, const Ease& ease,
                         Callback<Vec3> onValueChanged, Callback<> finishedCallback, bool unscaledTime) {
    return CoroutineHelper::Run(
        Rotate(object, targetRot, rotationSpeed, ease, onValueChanged, finishedCallback, unscaledTime));
}

// No starting rotation is asked for, because the routine reads it from the object when its body
// first runs.
RoutineHandle AutoRotateTo(SceneObject& object, Vec3 targetRot, float duration, const Ease& ease,
                           Callback<Vec3> onValueChanged, Callback<> finishedCallback, bool clamp, bool unscaledTime) {
    return CoroutineHelper::Run(
        RotateTo(object, targetRot, duration, ease, onValueChanged, finishedCallback, clamp, unscaledTime));
}

RoutineHandle AutoRotateToLocal(SceneObject& object, Vec3 targetRot, float duration, const Ease& ease,
                                Callback<Vec3> onValueChanged, Callback<> finishedCallback, bool clamp,
                                bool unscaledTime) {
    return CoroutineHelper::Run(
        RotateToLocal(object, targetRot, duration, ease, onValueChanged, finishedCallback, clamp, unscaledTime));
}

// The Tint's setter is copied into the tween during this call, so a Tint built just for the call
// will do.
RoutineHandle AutoLerpColourTo(const Tint& target, Color startColour, Color endColour, float duration, const Ease& ease,
                               Callback<Color> onValueChanged, Callback<> finishedCallback, bool clamp,
                               bool unscaledTime) {
    return CoroutineHelper::Run(LerpColour(target, startColour, endColour, duration, ease, onValueChanged,
                                           finishedCallback, clamp, unscaledTime));
}

// The listener hears the alpha alone, as a float, and not the whole colour.
RoutineHandle AutoLerpAlphaTo(const Tint& target, float startAlpha, float endAlpha, float duration, const Ease& ease,
                              Callback<float> onValueChanged, Callback<> finishedCallback, bool clamp,
                              bool unscaledTime) {
    return CoroutineHelper::Run(
        LerpAlpha(target, startAlpha, endAlpha, duration, ease, onValueChanged, finishedCallback, clamp, unscaledTime));
}

// Here the ease comes after the callbacks, as in LerpFloat. The unscaledTime of LerpFloat is left
// at its default of false, so this tween follows scaled time.
RoutineHandle AutoLerpTo(float startValue, float endValue, float duration, Callback<float> valueChangedCallback,
                         Callback<> finishedCallback, const Ease& ease, bool clamp) {
    return CoroutineHelper::Run(
        LerpFloat(startValue, endValue, duration, valueChangedCallback, finishedCallback, ease, clamp));
}

} // namespace pw::AutoExtensions

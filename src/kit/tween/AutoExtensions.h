/*
 * Declares fire-and-forget forms of the tweens, for callers that do not want to start a routine
 * themselves. The defaults are written out again because the definitions forward their arguments
 * explicitly, so a default changed in CoroutineUtils has no effect on a parameter that is listed
 * here.
 */
#pragma once

#include "kit/tween/CoroutineUtils.h"

/// The tweens of CoroutineUtils, started at once on the routine host, so that they run on when the caller's object is
/// deactivated.
namespace pw::AutoExtensions {

using CoroutineUtils::Ease;

RoutineHandle AutoMoveTo(SceneObject& object, Vec3 origin, Vec3 target, float duration, const Ease& ease = {},
                         Callback<Vec3> onValueChanged = {}, Callback<> finishedCallback = {}, bool clamp = true,
                         bool unscaledTime = false);
RoutineHandle AutoMoveToLocal(SceneObject& object, Vec3 origin, Vec3 target, float duration, const Ease& ease = {},
                              Callback<Vec3> onValueChanged = {}, Callback<> finishedCallback = {}, bool clamp = true,
                              bool unscaledTime = false);
RoutineHandle AutoScaleTo(SceneObject& object, Vec3 startScale, Vec3 endScale, float duration, const Ease& ease = {},
                          Callback<Vec3> onValueChanged = {}, Callback<> finishedCallback = {}, bool clamp = true,
                          bool unscaledTime = false);
// Takes a speed instead of a duration: 0.5 completes the turn in about two seconds, however large
// the angle is.
RoutineHandle AutoRotate(SceneObject& object, Vec3 targetRot, float rotationSpeed, const Ease& ease = {},
                         Callback<Vec3> onValueChanged = {}, Callback<> finishedCallback = {},
                         bool unscaledTime = false);
// Turns the object in world space, while AutoRotateToLocal turns it relative to its parent.
RoutineHandle AutoRotateTo(SceneObject& object, Vec3 targetRot, float duration, const Ease& ease = {},
                           Callback<Vec3> onValueChanged = {}, Callback<> finishedCallback = {}, bool clamp = true,
                           bool unscaledTime = false);
RoutineHandle AutoRotateToLocal(SceneObject& object, Vec3 targetRot, float duration, const Ease& ease = {},
                                Callback<Vec3> onValueChanged = {}, Callback<> finishedCallback = {}, bool clamp = true,
                                bool unscaledTime = false);
RoutineHandle AutoLerpColourTo(const Tint& target, Color startColour, Color endColour, float duration,
                               const Ease& ease = {}, Callback<Color> onValueChanged = {},
                               Callback<> finishedCallback = {}, bool clamp = true, bool unscaledTime = false);
// Except for a CanvasGroup, a step writes the colour kept in the Tint with a new alpha, so a
// colour set by other code during the fade is overwritten.
RoutineHandle AutoLerpAlphaTo(const Tint& target, float startAlpha, float endAlpha, float duration,
                              const Ease& ease = {}, Callback<float> onValueChanged = {},
                              Callback<> finishedCallback = {}, bool clamp = true, bool unscaledTime = false);
// Has no target of its own, so valueChangedCallback has no default and must put the value to use.
RoutineHandle AutoLerpTo(float startValue, float endValue, float duration, Callback<float> valueChangedCallback,
                         Callback<> finishedCallback = {}, const Ease& ease = {}, bool clamp = true);

} // namespace pw::AutoExtensions

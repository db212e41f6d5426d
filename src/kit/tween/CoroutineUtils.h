#pragma once

#include "base/Callback.h"
#include "base/math/Color.h"
#include "engine/routines/Routine.h"
#include "kit/tween/BVEase.h"
#include "kit/tween/Tint.h"

namespace pw {

class SceneObject;

/// Waits and tweens, as routines for the caller to start: `StartRoutine(CoroutineUtils::Delay(2, {this, &Car::Go}))`.
///
/// A tween's first value is already one frame along, and it finishes in the frame after its last value. It ends in
/// silence once its target or the owner of one of its callbacks is gone. Without `clamp`, an ease may overshoot.
namespace CoroutineUtils {

using Ease = BVEase::EaseFunction;

Routine Delay(float delayInSeconds, Callback<> finishedCallback);
Routine DelayRealtime(float delayInSeconds, Callback<> finishedCallback);
/// With no frames it calls back as it is started.
Routine WaitFrames(int frames, Callback<> finishedCallback);
Routine WaitForEndOfFrame(Callback<> finishedCallback);

// These leave the object exactly at its target. Rotations are Euler angles.
Routine MoveTo(SceneObject& object, Vec3 origin, Vec3 target, float duration, const Ease& ease = {},
               Callback<Vec3> onValueChanged = {}, Callback<> finishedCallback = {}, bool clamp = true,
               bool unscaledTime = false);
Routine MoveToLocal(SceneObject& object, Vec3 origin, Vec3 target, float duration, const Ease& ease = {},
                    Callback<Vec3> onValueChanged = {}, Callback<> finishedCallback = {}, bool clamp = true,
                    bool unscaledTime = false);
Routine ScaleTo(SceneObject& object, Vec3 startScale, Vec3 endScale, float duration, const Ease& ease = {},
                Callback<Vec3> onValueChanged = {}, Callback<> finishedCallback = {}, bool clamp = true,
                bool unscaledTime = false);
Routine RotateTo(SceneObject& object, Vec3 targetRot, float duration, const Ease& ease = {},
                 Callback<Vec3> onValueChanged = {}, Callback<> finishedCallback = {}, bool clamp = true,
                 bool unscaledTime = false);
Routine RotateToLocal(SceneObject& object, Vec3 targetRot, float duration, const Ease& ease = {},
                      Callback<Vec3> onValueChanged = {}, Callback<> finishedCallback = {}, bool clamp = true,
                      bool unscaledTime = false);
/// The speed is the share of the whole turn for each second.
Routine Rotate(SceneObject& object, Vec3 targetRot, float rotationSpeed, const Ease& ease = {},
               Callback<Vec3> onValueChanged = {}, Callback<> finishedCallback = {}, bool unscaledTime = false);

// These only report values, and without `clamp` the last of them lies a little past the end.
Routine LerpFloat(float startValue, float endValue, float duration, Callback<float> valueChangedCallback,
                  Callback<> finishedCallback = {}, const Ease& ease = {}, bool clamp = true,
                  bool unscaledTime = false);
Routine LerpVector(Vec3 startValue, Vec3 endValue, float duration, Callback<Vec3> valueChangedCallback,
                   const Ease& ease = {}, Callback<> finishedCallback = {}, bool clamp = true,
                   bool unscaledTime = false);
Routine LerpColour(Color startColour, Color endColour, float duration, Callback<Color> valueChangedCallback,
                   const Ease& ease = {}, Callback<> finishedCallback = {}, bool clamp = true,
                   bool unscaledTime = false);
Routine LerpAlpha(Color color, float startAlpha, float endAlpha, float duration, Callback<Color> valueChangedCallback,
                  const Ease& ease = {}, Callback<> finishedCallback = {}, bool clamp = true,
                  bool unscaledTime = false);

// These colour whatever a Tint can stand for. A fade keeps the colour that it finds when it is called.
Routine LerpColour(const Tint& target, Color startColour, Color endColour, float duration, const Ease& ease = {},
                   Callback<Color> onValueChanged = {}, Callback<> finishedCallback = {}, bool clamp = true,
                   bool unscaledTime = false);
Routine LerpAlpha(const Tint& target, float startAlpha, float endAlpha, float duration, const Ease& ease = {},
                  Callback<float> onValueChanged = {}, Callback<> finishedCallback = {}, bool clamp = true,
                  bool unscaledTime = false);

} // namespace CoroutineUtils
} // namespace pw

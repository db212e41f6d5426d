/*
 * Builds the waits and tweens as coroutines. The move, scale, value and colour functions fill in a
 * Tween and leave the loop to Tween::Run, while rotations have loops of their own, as they write a
 * quaternion but report Euler angles. Arguments taken by reference are copied into the routine or
 * bound to a callback before the call returns, so a temporary ease or Tint will do. After a wait,
 * the loops check again that the target and the owners of the callbacks still exist.
 */
#include "kit/tween/CoroutineUtils.h"

#include "engine/scene/SceneObject.h"
#include "kit/tween/Tween.h"

namespace pw::CoroutineUtils {
namespace {

/// One of an object's two rotations.
struct Orientation {
    // Both members must belong to the same space, or a turn would start from one rotation and
    // write the other.
    Quat (Transform::*get)() const;
    void (Transform::*set)(Quat);
};

constexpr Orientation IN_WORLD{&Transform::Rotation, &Transform::SetRotation};
constexpr Orientation IN_PARENT{&Transform::LocalRotation, &Transform::SetLocalRotation};

Routine Place(Tween<Vec3> tween, Vec3 from, Vec3 to) {
    // Makes Finish write the end value once more, without telling onValueChanged. An unclamped
    // move from 0 to 10 that last wrote 12 is so put back to 10.
    tween.endsExactly = true;
    return Tween<Vec3>::Run(std::move(tween), from, to);
}

/// Unlike the other tweens, a turn with no duration finishes at once, and its time fraction is never clamped.
Routine Turn(Ref<SceneObject> object, Orientation orientation, Quat to, Tween<Vec3> tween) {
    // Read when the body first runs, so the turn starts from the rotation the object has then. If
    // the object is gone, the fallback is never used, as the loop is skipped.
    const Quat from = object ? (*object.*orientation.get)() : to;
    // With a duration of 1 and frames of 0.4, rotations are written for the times 0.4, 0.8 and
    // 1.2, and the frame after that finishes. At 1.2 the ease is given 1.2, and Limit cuts only
    // its result.
    for (float time = 0; time < tween.duration && object && !tween.IsOrphaned();) {
        time += tween.FrameTime();
        const Quat rotation = LerpUnclamped(from, to, tween.Limit(tween.ease(time / tween.duration)));
        (*object.*orientation.set)(rotation);
        tween.onValueChanged(ToEuler(rotation));
        co_await NextFrame();
    }
    // The loop also ends when the object or the owner of a callback is gone, and then neither the
    // last write nor the callback may happen.
    if (object && !tween.IsOrphaned()) {
        (*object.*orientation.set)(to);
        tween.finished();
    }
}

// Counts in shares of the turn and not in seconds, so the tween's duration and clamp are not read.
// The speed must be above 0, or share never reaches 1 and the loop runs until the object or the
// owner of a callback is gone.
Routine TurnAtSpeed(Ref<SceneObject> object, Quat to, float speed, Tween<Vec3> tween) {
    const Quat from = object ? object->Rotation() : to;
    for (float share = 0; share < 1 && object && !tween.IsOrphaned();) {
        const Quat rotation = Slerp(from, to, tween.ease(share));
        object->SetRotation(rotation);
        tween.onValueChanged(ToEuler(rotation));
        co_await NextFrame();
        // Added after the wait, so the first rotation written is the one for a share of 0, unlike
        // in Turn, which adds the time first.
        share += tween.FrameTime() * speed;
    }
    if (object && !tween.IsOrphaned()) {
        object->SetRotation(to);
        tween.finished();
    }
}

} // namespace

// The callback is taken by value, so the routine holds its own copy throughout the wait.
Routine Delay(float delayInSeconds, Callback<> finishedCallback) {
    co_await Seconds(delayInSeconds);
    finishedCallback();
}

Routine DelayRealtime(float delayInSeconds, Callback<> finishedCallback) {
    co_await RealSeconds(delayInSeconds);
    finishedCallback();
}

Routine WaitFrames(int frames, Callback<> finishedCallback) {
    // A negative count skips the loop just as 0 does. A count of 2 calls back after two waits.
    for (int frame = 0; frame < frames; ++frame) {
        co_await NextFrame();
    }
    finishedCallback();
}

Routine WaitForEndOfFrame(Callback<> finishedCallback) {
    co_await EndOfFrame();
    finishedCallback();
}

Routine MoveTo(SceneObject& object, Vec3 origin, Vec3 target, float duration, const Ease& ease,
               Callback<Vec3> onValueChanged, Callback<> finishedCallback, bool clamp, bool unscaledTime) {
    // Binding the setter to the object lets the tween notice when the object is gone, and stop
    // without calling finishedCallback.
    const Callback<Vec3> write(&object, &SceneObject::SetPosition);
    return Place({write, duration, ease, onValueChanged, finishedCallback, clamp, unscaledTime}, origin, target);
}

Routine MoveToLocal(SceneObject& object, Vec3 origin, Vec3 target, float duration, const Ease& ease,
                    Callback<Vec3> onValueChanged, Callback<> finishedCallback, bool clamp, bool unscaledTime) {
    const Callback<Vec3> write(&object, &SceneObject::SetLocalPosition);
    return Place({write, duration, ease, onValueChanged, finishedCallback, clamp, unscaledTime}, origin, target);
}

Routine ScaleTo(SceneObject& object, Vec3 startScale, Vec3 endScale, float duration, const Ease& ease,
                Callback<Vec3> onValueChanged, Callback<> finishedCallback, bool clamp, bool unscaledTime) {
    const Callback<Vec3> write(&object, &SceneObject::SetLocalScale);
    return Place({write, duration, ease, onValueChanged, finishedCallback, clamp, unscaledTime}, startScale, endScale);
}

// The target becomes a quaternion, so whole extra turns in targetRot are lost, and onValueChanged
// may hear the same rotation expressed in other angles.
Routine RotateTo(SceneObject& object, Vec3 targetRot, float duration, const Ease& ease, Callback<Vec3> onValueChanged,
                 Callback<> finishedCallback, bool clamp, bool unscaledTime) {
    // The write callback is left empty, because Turn sets the rotation through the Orientation.
    return Turn(object, IN_WORLD, Euler(targetRot),
                {{}, duration, ease, onValueChanged, finishedCallback, clamp, unscaledTime});
}

Routine RotateToLocal(SceneObject& object, Vec3 targetRot, float duration, const Ease& ease,
                      Callback<Vec3> onValueChanged, Callback<> finishedCallback, bool clamp, bool unscaledTime) {
    return Turn(object, IN_PARENT, Euler(targetRot),
                {{}, duration, ease, onValueChanged, finishedCallback, clamp, unscaledTime});
}

Routine Rotate(SceneObject& object, Vec3 targetRot, float rotationSpeed, const Ease& ease,
               Callback<Vec3> onValueChanged, Callback<> finishedCallback, bool unscaledTime) {
    return TurnAtSpeed(
        object, Euler(targetRot), rotationSpeed,
        {.ease = ease, .onValueChanged = onValueChanged, .finished = finishedCallback, .unscaledTime = unscaledTime});
}

// Going from 0 to 10 in 1 second with frames of 0.3, the last report is for the time 1.2: a linear
// ease gives 10 with clamp and 12 without.
Routine LerpFloat(float startValue, float endValue, float duration, Callback<float> valueChangedCallback,
                  Callback<> finishedCallback, const Ease& ease, bool clamp, bool unscaledTime) {
    return Tween<float>::Run({{}, duration, ease, valueChangedCallback, finishedCallback, clamp, unscaledTime},
                             startValue, endValue);
}

// The ease comes before finishedCallback here, the reverse of LerpFloat.
Routine LerpVector(Vec3 startValue, Vec3 endValue, float duration, Callback<Vec3> valueChangedCallback,
                   const Ease& ease, Callback<> finishedCallback, bool clamp, bool unscaledTime) {
    return Tween<Vec3>::Run({{}, duration, ease, valueChangedCallback, finishedCallback, clamp, unscaledTime},
                            startValue, endValue);
}

Routine LerpColour(Color startColour, Color endColour, float duration, Callback<Color> valueChangedCallback,
                   const Ease& ease, Callback<> finishedCallback, bool clamp, bool unscaledTime) {
    return Tween<Color>::Run({{}, duration, ease, valueChangedCallback, finishedCallback, clamp, unscaledTime},
                             startColour, endColour);
}

// Both end colours share the red, green and blue of color, so only the alpha moves. The alpha that
// color came with is ignored.
Routine LerpAlpha(Color color, float startAlpha, float endAlpha, float duration, Callback<Color> valueChangedCallback,
                  const Ease& ease, Callback<> finishedCallback, bool clamp, bool unscaledTime) {
    return LerpColour(color.WithAlpha(startAlpha), color.WithAlpha(endAlpha), duration, valueChangedCallback, ease,
                      finishedCallback, clamp, unscaledTime);
}

// The target's setter runs before onValueChanged, so a listener finds the new colour already in
// place.
Routine LerpColour(const Tint& target, Color startColour, Color endColour, float duration, const Ease& ease,
                   Callback<Color> onValueChanged, Callback<> finishedCallback, bool clamp, bool unscaledTime) {
    return Tween<Color>::Run({target.setColour, duration, ease, onValueChanged, finishedCallback, clamp, unscaledTime},
                             startColour, endColour);
}

// Nothing more is written on finishing, as endsExactly stays false. With clamp, the last report is
// already the ease at 1.
Routine LerpAlpha(const Tint& target, float startAlpha, float endAlpha, float duration, const Ease& ease,
                  Callback<float> onValueChanged, Callback<> finishedCallback, bool clamp, bool unscaledTime) {
    return Tween<float>::Run({target.setAlpha, duration, ease, onValueChanged, finishedCallback, clamp, unscaledTime},
                             startAlpha, endAlpha);
}

} // namespace pw::CoroutineUtils

#pragma once

#include "base/Callback.h"
#include "base/math/Math.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Time.h"
#include "kit/tween/BVEase.h"

namespace pw {

/// The loop behind CoroutineUtils: how a value of type T travels, and who hears of it.
template <class T>
struct Tween {
    /// Reports a value in each frame, up to and including the one in which the time runs out.
    static Routine Run(Tween tween, T from, T to) {
        for (float elapsed = 0; elapsed <= tween.duration && !tween.IsOrphaned();) {
            elapsed += tween.FrameTime();
            const float fraction = tween.duration > 0 ? elapsed / tween.duration : 1;
            tween.Report(LerpUnclamped(from, to, tween.Limit(tween.ease(tween.Limit(fraction)))));
            co_await NextFrame();
        }
        tween.Finish(to);
    }

    float FrameTime() const { return unscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime(); }
    float Limit(float fraction) const { return clamp ? Clamp01(fraction) : fraction; }
    bool IsOrphaned() const { return write.IsOrphaned() || onValueChanged.IsOrphaned() || finished.IsOrphaned(); }

    void Report(const T& value) const {
        write(value);
        onValueChanged(value);
    }

    void Finish(const T& end) const {
        if (IsOrphaned()) {
            return;
        }
        if (endsExactly) {
            write(end);
        }
        finished();
    }

    /// Puts a value on the target, to which it is bound.
    Callback<T> write;
    float duration = 0;
    BVEase::EaseFunction ease;
    Callback<T> onValueChanged;
    Callback<> finished;
    bool clamp = true;
    bool unscaledTime = false;
    /// Whether the end value is written once more before finishing.
    bool endsExactly = false;
};

} // namespace pw

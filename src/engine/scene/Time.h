#pragma once

#include "base/Statics.h"

#include <cstdint>

namespace pw {

/// The game's clock, in seconds. It counts ticks and never looks at the wall, so "real" time is simply unscaled.
class Time {
public:
    static constexpr int TICKS_PER_SECOND = 60;
    static constexpr float TICK = 1.0f / TICKS_PER_SECOND;

    /// The scaled length of this frame; inside a physics step, the length of that step.
    static float DeltaTime() { return s_state->delta; }
    static constexpr float UnscaledDeltaTime() { return TICK; }
    static double Now() { return s_state->now; }
    static double UnscaledNow() { return static_cast<double>(Frame()) / TICKS_PER_SECOND; }
    /// 0 before the first frame.
    static std::int64_t Frame() { return s_state->frame; }

    static float Scale() { return s_state->scale; }
    /// Takes effect with the next frame.
    static void SetScale(float scale) { s_state->scale = scale > 0 ? scale : 0; }

private:
    friend class World;

    struct State {
        std::int64_t frame = 0;
        double now = 0;
        float scale = 1;
        float delta = TICK;
    };

    static inline Static<State> s_state;
};

} // namespace pw

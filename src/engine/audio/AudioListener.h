#pragma once

#include "base/Statics.h"
#include "base/math/Math.h"

namespace pw {

/// The player's ears: one volume, from 0 to 1, over everything that is played.
class AudioListener {
public:
    static float GetVolume() { return s_state->volume; }
    static void SetVolume(float volume) { s_state->volume = Clamp01(volume); }

private:
    struct State {
        float volume = 1;
    };

    static inline Static<State> s_state;
};

} // namespace pw

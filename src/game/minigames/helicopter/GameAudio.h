#pragma once

#include <string_view>

namespace pw {

/// The sound cues of the helicopter chase, on the game's channels.
class GameAudio {
public:
    static constexpr std::string_view HIGHWAY = "Highway";
    static constexpr std::string_view DESERT = "Desert";
    static constexpr std::string_view FARM = "Farm";
    static constexpr std::string_view SNOW = "Snow";
    static constexpr std::string_view TOWN = "Town";
    /// Counted at this rate, as the channels count a delay.
    static constexpr int CRASH_DELAY_SAMPLES = 65000;

    /// Before a chase: quiet on the driving channel, and the reticule may tick again.
    static void ResetAudio();
    /// Once a chase.
    static void HeliReticule();
    static void Helicopter();
    /// The spin-out, and the crash after it. The crash goes to a channel of its own, or it would cut the spin-out off.
    static void Roadblock();
    static void CarSpinout();
    static void Crash();

    static bool HasTicked();
};

} // namespace pw

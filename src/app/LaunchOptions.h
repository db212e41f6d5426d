#pragma once

#include "base/math/Math.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace pw {

/// How to launch the game.
struct LaunchOptions {
    /// Empty for the player's own.
    std::filesystem::path dataFolder;
    /// Overrides the packaged deployment settings.
    std::filesystem::path configFile;
    std::optional<glm::ivec2> size;
    /// With none, every run differs.
    std::optional<std::uint64_t> seed;
    /// No window and no sound, on a clock that moves with the ticks and waits for HTTP calls.
    bool isSimulated = false;
    /// Empty for none.
    std::string firstScene = "Boot";
    /// Buttons to press in turn, each once it has come up (LaunchTaps).
    std::vector<std::string> taps;
};

} // namespace pw

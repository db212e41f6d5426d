#pragma once

namespace pw {

/// How much is spent on a picture. The defaults suit a graphics card.
struct Quality {
    static constexpr Quality WithoutACard() {
        return {.samples = 1, .shadowMapSize = 1024, .hasFineShadows = false, .blendsMipLevels = false};
    }
    /// What the renderer of the current context can do 60 times a second.
    static Quality ForThisRenderer();

    /// For each pixel. With only one, edges are smoothed afterwards.
    int samples = 4;
    int shadowMapSize = 2048;
    bool hasFineShadows = true;
    bool blendsMipLevels = true;
};

} // namespace pw

#pragma once

#include "base/Ref.h"
#include "base/math/Color.h"

#include <memory>

namespace pw {

class Light;
struct Sky;

enum class AmbientMode {
    TRILIGHT, ///< three colours: from above, from the side and from below
    FLAT,     ///< the colour from above, all round
};

enum class FogMode {
    SMOOTH, ///< eases in and out between its start and its end
    LINEAR,
};

/// The light and air of the whole world. Loading a scene leaves them as they are.
struct RenderSettings {
    struct Ambient {
        AmbientMode mode = AmbientMode::TRILIGHT;
        Color sky{0.68f, 0.74f, 0.85f};
        Color equator{0.76f, 0.75f, 0.8f};
        Color ground{0.67f, 0.63f, 0.61f};
        float intensity = 1;
    };

    struct Fog {
        bool enabled = false;
        FogMode mode = FogMode::SMOOTH;
        /// The alpha is how much it hides at its end.
        Color color;
        float start = 50;
        float end = 560;
    };

    static RenderSettings& Get();

    /// The chosen sun while it is enabled, and otherwise the first directional light.
    const Light* FindSun() const;

    /// None is a clear day.
    std::shared_ptr<Sky> sky;
    Ambient ambient;
    Fog fog;
    float reflectionIntensity = 1;
    /// How far the materials that shine at night are switched on, from 0 to 1.
    float lamps = 0;
    /// How far from the camera shadows reach.
    float shadowDistance = 70;
    Ref<Light> sun;
};

} // namespace pw

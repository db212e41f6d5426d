#pragma once

#include "engine/render/lighting/RenderSettings.h"
#include "engine/resources/Asset.h"

namespace pw {

/// One time of day: values for the render settings and for the sun. The defaults are a clear noon.
struct LightingPreset : Asset {
    static void Describe(Fields<LightingPreset>& fields);

    /// Everything below, with this light as the sun.
    void Apply(Light& sun) const;
    /// The sky, the ambient light, reflections, lamps and the reach of shadows.
    void ApplyLightingSettings() const;
    void ApplyFogSettings() const;
    /// Makes the light the sun, and changes nothing about it.
    void ApplySun(Light& light) const;
    /// Gives the light its intensity, colour, rotation and shadow strength.
    void Configure(Light& light) const;

    std::shared_ptr<Sky> skybox;
    AmbientMode ambientMode = AmbientMode::TRILIGHT;
    Color ambientSkyColor = RenderSettings::Ambient().sky;
    Color ambientEquatorColor = RenderSettings::Ambient().equator;
    Color ambientGroundColor = RenderSettings::Ambient().ground;
    float ambientIntensity = 1;
    float reflectionIntensity = 1;
    bool fogEnabled = true;
    Color fogColor{0.83f, 0.93f, 1, 0.92f};
    FogMode fogMode = FogMode::SMOOTH;
    float fogStart = 50;
    float fogEnd = 560;
    float sceneLightIntensity = 0.86f;
    Color sceneLightColour{1, 0.95f, 0.85f};
    Vec3 sceneLightRotation{55, 44, 0};
    float shadowStrength = 0.708f;
    float shadowDistance = 70;
    float lamps = 0;
};

} // namespace pw

#pragma once

#include "engine/render/lighting/RenderSettings.h"
#include "engine/resources/Asset.h"

namespace pw {

class Light;
class SceneObject;
struct Sky;

/// The light and air of a story scene, kept as an asset. This renderer reflects the sky alone, so the reflection's
/// mode, resolution and bounces are kept with the asset and change nothing.
struct PoliceStoryLightingScriptable : Asset {
    enum class DefaultReflectionMode { SKYBOX, CUSTOM };

    static void Describe(Fields<PoliceStoryLightingScriptable>& fields);

    /// Remembers the object that carries the sun, by name too.
    void SetSun(SceneObject* object);
    void ApplySun(Light& light) const;
    /// The sky, the ambient light and the strength of reflections.
    void ApplyLightingSettings() const;
    void ApplyFogSettings() const;

    std::shared_ptr<Sky> skybox;
    Ref<SceneObject> sunSource;
    std::string sunSourceName;
    AmbientMode ambientMode = AmbientMode::TRILIGHT;
    Color ambientSkyColor = RenderSettings::Ambient().sky;
    Color ambientEquatorColor = RenderSettings::Ambient().equator;
    Color ambientGroundColor = RenderSettings::Ambient().ground;
    float ambientIntensity = 1;
    DefaultReflectionMode reflectionMode = DefaultReflectionMode::SKYBOX;
    int reflectonResolution = 128;
    float reflectionIntensity = 1;
    int reflectionBounces = 1;
    bool fogEnabled = false;
    Color fogColor = RenderSettings::Fog().color;
    FogMode fogMode = FogMode::SMOOTH;
    float fogStart = RenderSettings::Fog().start;
    float fogEnd = RenderSettings::Fog().end;
};

} // namespace pw

#pragma once

#include "engine/render/lighting/LightingPreset.h"

namespace pw {

class SceneObject;
struct Material;
class Template;

enum class LightingType { DAY, SUNSET, NIGHT, COUNT };

/// A lighting preset, with what the game's own objects need to know about that time of day.
struct LightingScriptable : LightingPreset {
    static void Describe(Fields<LightingScriptable>& fields);

    /// Remembers the object that these values were tuned with.
    void SetSun(const Ref<SceneObject>& sun);

    LightingType lightingType = LightingType::DAY;
    std::shared_ptr<Template> skyline;
    std::shared_ptr<Material> roadMaterial;
    bool headlightsAndStreetLights = false;
    Color playerShadowColour;
    /// How the driver's window is lit in close-up, where the road's own light would not do; empty to keep the road's.
    std::shared_ptr<LightingPreset> closeUpLighting;
    Ref<SceneObject> sunSource;
    std::string sunSourceName;
};

} // namespace pw

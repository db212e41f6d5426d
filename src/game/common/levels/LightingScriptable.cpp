/*
 * Describes the fields that the game adds to a lighting preset, and records which scene object
 * served as its sun. Inherit brings in the preset's own fields, and sunSource itself is not
 * described, only its name.
 */
#include "game/common/levels/LightingScriptable.h"

#include "engine/fields/Fields.h"
#include "engine/render/Material.h"
#include "engine/resources/Template.h"

namespace pw {

PW_REGISTER(LightingScriptable);

void LightingScriptable::Describe(Fields<LightingScriptable>& fields) {
    fields.Inherit<LightingPreset>();
    fields.Add("lightingType", &LightingScriptable::lightingType);
    fields.Add("skyline", &LightingScriptable::skyline);
    fields.Add("roadMaterial", &LightingScriptable::roadMaterial);
    fields.Add("headlightsAndStreetLights", &LightingScriptable::headlightsAndStreetLights);
    fields.Add("playerShadowColour", &LightingScriptable::playerShadowColour);
    fields.Add("closeUpLighting", &LightingScriptable::closeUpLighting);
    fields.Add("sunSourceName", &LightingScriptable::sunSourceName);
}

void LightingScriptable::SetSun(const Ref<SceneObject>& sun) {
    // An empty reference leaves the earlier sun and its name in place, so the two stay in step.
    if (sun) {
        sunSource = sun;
        sunSourceName = sun->Name();
    }
}

} // namespace pw

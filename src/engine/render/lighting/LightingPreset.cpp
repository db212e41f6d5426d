/*
 * Copies the values of a preset into the shared RenderSettings and into the light that serves as
 * the sun. Apply() does all of it, and the smaller steps can be used alone to change only a part.
 * The values are copied when a step runs, so a later change to the preset shows only after it is
 * applied again.
 */
#include "engine/render/lighting/LightingPreset.h"

#include "engine/fields/Fields.h"
#include "engine/render/lighting/Light.h"
#include "engine/render/lighting/Sky.h"

namespace pw {

PW_REGISTER(LightingPreset);

void LightingPreset::Describe(Fields<LightingPreset>& fields) {
    fields.Add("skybox", &LightingPreset::skybox);
    fields.Add("ambientMode", &LightingPreset::ambientMode);
    fields.Add("ambientSkyColor", &LightingPreset::ambientSkyColor);
    fields.Add("ambientEquatorColor", &LightingPreset::ambientEquatorColor);
    fields.Add("ambientGroundColor", &LightingPreset::ambientGroundColor);
    fields.Add("ambientIntensity", &LightingPreset::ambientIntensity);
    fields.Add("reflectionIntensity", &LightingPreset::reflectionIntensity);
    fields.Add("fogEnabled", &LightingPreset::fogEnabled);
    fields.Add("fogColor", &LightingPreset::fogColor);
    fields.Add("fogMode", &LightingPreset::fogMode);
    fields.Add("fogStart", &LightingPreset::fogStart);
    fields.Add("fogEnd", &LightingPreset::fogEnd);
    fields.Add("sceneLightIntensity", &LightingPreset::sceneLightIntensity);
    fields.Add("sceneLightColour", &LightingPreset::sceneLightColour);
    fields.Add("sceneLightRotation", &LightingPreset::sceneLightRotation);
    fields.Add("shadowStrength", &LightingPreset::shadowStrength);
    fields.Add("shadowDistance", &LightingPreset::shadowDistance);
    fields.Add("lamps", &LightingPreset::lamps);
}

// The four steps write to separate places, so none relies on an earlier one.
void LightingPreset::Apply(Light& sun) const {
    ApplyLightingSettings();
    ApplyFogSettings();
    ApplySun(sun);
    Configure(sun);
}

void LightingPreset::ApplyLightingSettings() const {
    RenderSettings& settings = RenderSettings::Get();
    settings.sky = skybox;
    // The values follow the order of the members of RenderSettings::Ambient. The three colours
    // have one type, so swapping two would still compile.
    settings.ambient = {ambientMode, ambientSkyColor, ambientEquatorColor, ambientGroundColor, ambientIntensity};
    settings.reflectionIntensity = reflectionIntensity;
    settings.lamps = lamps;
    settings.shadowDistance = shadowDistance;
}

void LightingPreset::ApplyFogSettings() const {
    // This too goes by the order of the members, and would not notice a swapped start and end. The
    // alpha of the colour goes along as the strength of the fog at its end.
    RenderSettings::Get().fog = {fogEnabled, fogMode, fogColor, fogStart, fogEnd};
}

void LightingPreset::ApplySun(Light& light) const {
    // FindSun() prefers this light only while it is active and enabled.
    RenderSettings::Get().sun = light;
}

void LightingPreset::Configure(Light& light) const {
    light.SetIntensity(sceneLightIntensity);
    light.SetColor(sceneLightColour);
    light.SetShadowStrength(shadowStrength);
    // A light shines along its object's +z, so the whole object is turned.
    light.Object().SetEulerAngles(sceneLightRotation);
}

} // namespace pw

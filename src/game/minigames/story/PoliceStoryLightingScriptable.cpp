/*
 * Holds a set of lighting values and writes them into the shared `RenderSettings`. Sun, general
 * lighting and fog are applied by separate calls that touch different parts of those settings, so
 * none of them depends on another having run. Nothing is restored afterwards: the values stay
 * until something else overwrites them.
 */
#include "game/minigames/story/PoliceStoryLightingScriptable.h"

#include "engine/fields/Fields.h"
#include "engine/render/lighting/Light.h"
#include "engine/render/lighting/Sky.h"
#include "engine/scene/SceneObject.h"

namespace pw {

PW_REGISTER(PoliceStoryLightingScriptable);

void PoliceStoryLightingScriptable::Describe(Fields<PoliceStoryLightingScriptable>& fields) {
    fields.Add("skybox", &PoliceStoryLightingScriptable::skybox);
    // The sun is listed by name alone; the `sunSource` reference is not among the described
    // fields.
    fields.Add("sunSourceName", &PoliceStoryLightingScriptable::sunSourceName);
    fields.Add("ambientMode", &PoliceStoryLightingScriptable::ambientMode);
    fields.Add("ambientSkyColor", &PoliceStoryLightingScriptable::ambientSkyColor);
    fields.Add("ambientEquatorColor", &PoliceStoryLightingScriptable::ambientEquatorColor);
    fields.Add("ambientGroundColor", &PoliceStoryLightingScriptable::ambientGroundColor);
    fields.Add("ambientIntensity", &PoliceStoryLightingScriptable::ambientIntensity);
    fields.Add("reflectionMode", &PoliceStoryLightingScriptable::reflectionMode);
    fields.Add("reflectonResolution", &PoliceStoryLightingScriptable::reflectonResolution);
    fields.Add("reflectionIntensity", &PoliceStoryLightingScriptable::reflectionIntensity);
    fields.Add("reflectionBounces", &PoliceStoryLightingScriptable::reflectionBounces);
    fields.Add("fogEnabled", &PoliceStoryLightingScriptable::fogEnabled);
    fields.Add("fogColor", &PoliceStoryLightingScriptable::fogColor);
    fields.Add("fogMode", &PoliceStoryLightingScriptable::fogMode);
    fields.Add("fogStart", &PoliceStoryLightingScriptable::fogStart);
    fields.Add("fogEnd", &PoliceStoryLightingScriptable::fogEnd);
}

void PoliceStoryLightingScriptable::SetSun(SceneObject* object) {
    // A null object keeps the sun remembered earlier. The name is a copy taken now, so a later
    // renaming of the object does not reach it.
    if (object) {
        sunSource = object;
        sunSourceName = object->Name();
    }
}

void PoliceStoryLightingScriptable::ApplySun(Light& light) const {
    RenderSettings::Get().sun = light;
}

void PoliceStoryLightingScriptable::ApplyLightingSettings() const {
    RenderSettings& settings = RenderSettings::Get();
    settings.sky = skybox;
    // The values are matched by position, so their order must follow the members of the ambient
    // struct. The whole struct is replaced, with no part of the previous ambient light left.
    settings.ambient = {ambientMode, ambientSkyColor, ambientEquatorColor, ambientGroundColor, ambientIntensity};
    settings.reflectionIntensity = reflectionIntensity;
}

void PoliceStoryLightingScriptable::ApplyFogSettings() const {
    // Written even when fog is off, so a preset without fog also switches off what an earlier one
    // had set. Here too the order of the values matters.
    RenderSettings::Get().fog = {fogEnabled, fogMode, fogColor, fogStart, fogEnd};
}

} // namespace pw

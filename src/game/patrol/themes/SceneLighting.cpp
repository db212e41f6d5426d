/*
 * Pushes the theme manager's active preset into the render settings and the sun, and changes
 * nothing while there is no preset.
 */
#include "game/patrol/themes/SceneLighting.h"

#include "engine/fields/Fields.h"
#include "engine/render/lighting/Light.h"
#include "game/patrol/themes/ThemeManager.h"

namespace pw {

PW_REGISTER(SceneLighting);

void SceneLighting::Describe(Fields<SceneLighting>& fields) {
    fields.Add("mainSceneLight", &SceneLighting::m_mainSceneLight);
}

void SceneLighting::SetUpLights() {
    // This has to come first: it ends by disabling the fog, which would undo the fog that
    // SetupFPCLighting applies.
    UpdateSceneLighting();
    SetupFPCLighting();
}

void SceneLighting::UpdateSceneLighting() {
    if (const auto& preset = ThemeManager::Instance()->ActiveLightingData()) {
        preset->ApplyLightingSettings();
        RenderSettings::Get().fog.enabled = false;
    }
}

void SceneLighting::SetupFPCLighting() {
    if (const auto& preset = ThemeManager::Instance()->ActiveLightingData()) {
        preset->ApplySun(*m_mainSceneLight);
        preset->ApplyFogSettings();
        preset->Configure(*m_mainSceneLight);
    }
}

void SceneLighting::SetUpCloseUpLights() {
    // A preset without close-up lighting leaves the light as it is.
    if (const auto& preset = ThemeManager::Instance()->ActiveLightingData(); preset && preset->closeUpLighting) {
        preset->closeUpLighting->Apply(*m_mainSceneLight);
    }
}

} // namespace pw

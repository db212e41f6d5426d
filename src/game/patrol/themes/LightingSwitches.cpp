/*
 * Three of these components ask LightingOfLevel for the level's preset once, on creation or on
 * start, and fit their own object to it. Nothing is watched afterwards, so a preset chosen later
 * does not reach them. CloseUpLighting differs: it calls SceneLighting whenever its object is
 * switched on or off, and so swaps the lighting back and forth.
 */
#include "game/patrol/themes/LightingSwitches.h"

#include "base/Log.h"
#include "engine/fields/Fields.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "game/common/LevelFlow.h"
#include "game/common/levels/PoliceStoryLevelData.h"
#include "game/patrol/themes/SceneLighting.h"
#include "game/patrol/themes/ThemeManager.h"

#include <algorithm>

namespace pw {
namespace {

/// A story level brings its own. There are no managers when a template is looked at by itself.
std::shared_ptr<LightingScriptable> LightingOfLevel() {
    // The story preset wins over the theme manager's, and a level of another kind falls through to
    // the latter.
    if (LevelFlow::Exist()) {
        if (const auto story = LevelFlow::Get()->GetLevelData<PoliceStoryLevelData>()) {
            return story->lightingData;
        }
    }
    return ThemeManager::Exist() ? ThemeManager::Instance()->ActiveLightingData() : nullptr;
}

} // namespace

PW_REGISTER(LightController);
PW_REGISTER(HeadlightController);
PW_REGISTER(LightingRoadMaterialSwitcher);
PW_REGISTER(CloseUpLighting);

void LightController::OnCreate() {
    if (const auto preset = LightingOfLevel()) {
        Object().SetActive(preset->headlightsAndStreetLights);
    } else {
        Log::Warning("Lighting data is null");
    }
}

void HeadlightController::LightGoData::Describe(Fields<LightGoData>& fields) {
    fields.Add("enabledFor", &LightGoData::m_enabledFor);
    fields.Add("go", &LightGoData::m_go);
}

void HeadlightController::Describe(Fields<HeadlightController>& fields) {
    fields.Add("data", &HeadlightController::m_data);
}

void HeadlightController::OnCreate() {
    if (const auto preset = LightingOfLevel()) {
        for (const LightGoData& light : m_data) {
            // An object listed for NIGHT alone is switched off by a DAY preset, and one with an
            // empty list is switched off by every preset.
            light.m_go->SetActive(std::ranges::count(light.m_enabledFor, preset->lightingType) > 0);
        }
    }
}

void LightingRoadMaterialSwitcher::Describe(Fields<LightingRoadMaterialSwitcher>& fields) {
    fields.Add("index", &LightingRoadMaterialSwitcher::m_index);
}

void LightingRoadMaterialSwitcher::OnStart() {
    if (const auto preset = LightingOfLevel(); preset && preset->roadMaterial) {
        GetComponent<MeshRenderer>()->SetMaterial(m_index, preset->roadMaterial);
    }
}

void CloseUpLighting::OnEnable() {
    // SceneLighting uses ThemeManager::Instance() without a check of its own, so both have to
    // exist before it is called.
    if (SceneLighting::Exist() && ThemeManager::Exist()) {
        SceneLighting::Instance()->SetUpCloseUpLights();
    }
}

void CloseUpLighting::OnDisable() {
    if (SceneLighting::Exist() && ThemeManager::Exist()) {
        SceneLighting::Instance()->SetUpLights();
    }
}

} // namespace pw

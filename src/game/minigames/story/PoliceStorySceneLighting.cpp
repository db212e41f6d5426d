/*
 * Listens for the level-generated event for as long as the component exists, and switches the
 * scene's main light off once the first-person scene is reported loaded. A scene with no main
 * light assigned is left as it is.
 */
#include "game/minigames/story/PoliceStorySceneLighting.h"

#include "engine/fields/Fields.h"
#include "engine/render/lighting/Light.h"
#include "game/common/GameplayEvents.h"

namespace pw {

PW_REGISTER(PoliceStorySceneLighting);

void PoliceStorySceneLighting::Describe(Fields<PoliceStorySceneLighting>& fields) {
    fields.Add("mainSceneLight", &PoliceStorySceneLighting::m_mainSceneLight);
}

void PoliceStorySceneLighting::OnCreate() {
    GameplayEvents::LevelGeneratedEvent.Add(this, &PoliceStorySceneLighting::OnLevelGenerated);
}

void PoliceStorySceneLighting::OnDestroy() {
    GameplayEvents::LevelGeneratedEvent.Remove(this, &PoliceStorySceneLighting::OnLevelGenerated);
}

void PoliceStorySceneLighting::OnFirstPersonCopSceneLoaded() {
    if (m_mainSceneLight) {
        m_mainSceneLight->SetEnabled(false);
    }
}

} // namespace pw

/*
 * Instantiates the set at SET_POSITION on creation and destroys it with the component, with banner
 * ads switched off in between.
 */
#include "game/minigames/helicopter/VIPSceneSpawner.h"

#include "core/Brelvo.h"
#include "engine/fields/Fields.h"
#include "engine/resources/Template.h"

namespace pw {

PW_REGISTER(VIPSceneSpawner);

void VIPSceneSpawner::Describe(Fields<VIPSceneSpawner>& fields) {
    fields.Add("scene", &VIPSceneSpawner::m_scene);
}

void VIPSceneSpawner::OnCreate() {
    if (m_scene) {
        m_spawnedScene = Instantiate(m_scene, Placement(SET_POSITION, NO_ROTATION));
    }
    Brelvo::EnableBannerAds(false);
}

void VIPSceneSpawner::OnDestroy() {
    // Without m_scene nothing was spawned, yet the banners still have to come back.
    if (m_spawnedScene) {
        m_spawnedScene->Destroy();
    }
    Brelvo::EnableBannerAds(true);
}

} // namespace pw

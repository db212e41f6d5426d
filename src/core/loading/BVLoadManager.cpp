/*
 * Counts the objects that still have loading to do, and closes the screen and announces it when
 * the last one leaves.
 */
#include "core/loading/BVLoadManager.h"

#include "base/Lists.h"
#include "core/Ruzevore.h"
#include "core/events/BVLoadEvents.h"
#include "core/loading/BVLoadGameSettings.h"
#include "core/loading/GameCoreInterface.h"
#include "engine/resources/Template.h"

namespace pw {

void BVLoadManager::Initialise(const GameCoreInterface* gameCoreInterface, SceneObject* canvas) {
    if (gameCoreInterface && gameCoreInterface->LoadScreen() && canvas) {
        m_loadScreen = Instantiate(gameCoreInterface->LoadScreen(), canvas);
        // This component joins the gate when it starts, which gives the gate a member that waits
        // for the settings.
        m_loadScreen->AddComponent<BVLoadGameSettings>();
        // The screen has to outlive the change to the main scene.
        m_loadScreen->KeepAcrossScenes();
    } else {
        Ruzevore::Core()->TryShowIDFAPopUp();
    }
}

void BVLoadManager::AddObject(const Tracked* object) {
    // An object added twice is kept once, so a single UnregisterObject is enough to release it.
    if (!Lists::Contains(m_objectsRegistered, object->Life())) {
        m_objectsRegistered.push_back(object->Life());
    }
}

void BVLoadManager::UnregisterObject(const Tracked* object) {
    std::erase(m_objectsRegistered, object->Life());
    // Checked even when the object was not a member, so such a call on an empty list also sends
    // the closed event.
    CheckIfAllObjectsDone();
}

void BVLoadManager::CheckIfAllObjectsDone() {
    if (!m_objectsRegistered.empty()) {
        return;
    }
    if (m_loadScreen) {
        m_loadScreen->Destroy();
    }
    BVLoadEvents::SendLoadScreenClosedEvent();
}

} // namespace pw

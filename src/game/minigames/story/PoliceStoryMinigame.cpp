/*
 * Runs the base class's steps first, then hides the main camera on start and, once the minigame
 * begins, resumes the opening cut-scene that the timelines controller holds paused. The controller
 * reference must be set by then.
 */
#include "game/minigames/story/PoliceStoryMinigame.h"

#include "engine/fields/Fields.h"
#include "game/minigames/story/TimelinesController.h"
#include "game/patrol/cameras/CameraManager.h"

namespace pw {

PW_REGISTER(PoliceStoryMinigame);

void PoliceStoryMinigame::Describe(Fields<PoliceStoryMinigame>& fields) {
    fields.Inherit<Minigame>();
    fields.Add("timelinesController", &PoliceStoryMinigame::m_timelinesController);
}

void PoliceStoryMinigame::OnStart() {
    Minigame::OnStart();
    CameraManager::Instance()->EnableMainCamera(false);
}

void PoliceStoryMinigame::StartMinigame() {
    Minigame::StartMinigame();
    m_timelinesController->StartTimeline();
}

} // namespace pw

/*
 * Shows or hides the sound toggle by the back-end's switch, on start and after each settings
 * update, and carries the player's choice to the mixer and the save.
 */
#include "game/common/audio/ProjectSettingsController.h"

#include "core/Brelvo.h"
#include "core/Ruzevore.h"
#include "core/ui/UIAnimator.h"
#include "engine/fields/Fields.h"
#include "game/common/Tuning.h"
#include "game/common/audio/AudioPlayer.h"
#include "game/common/save/GameBuckets.h"
#include "settings/GameSettingsEvents.h"
#include "settings/flow/AudioSettings.h"

namespace pw {

PW_REGISTER(ProjectSettingsController);

void ProjectSettingsController::Describe(Fields<ProjectSettingsController>& fields) {
    fields.Add("soundToggle", &ProjectSettingsController::m_soundToggle);
    fields.Action("ToggleClicked", &ProjectSettingsController::ToggleClicked);
}

void ProjectSettingsController::OnCreate() {
    GameSettingsEvents::GameSettingsUpdated.Add(this, &ProjectSettingsController::UpdateToggle);
}

void ProjectSettingsController::UpdateToggle() {
    m_soundToggle->Object().SetActive(RemoteTuning().audioSettings->audioEnabled);
}

void ProjectSettingsController::ToggleClicked() {
    const bool enabled = Ruzevore::Audio()->SFXEnabled();
    // AudioController reads this same key, so the choice still holds when a settings update makes
    // it set the volume again.
    Brelvo::SetBool(BucketGameplay::AUDIO_ENABLED, enabled);
    AudioPlayer::EnableAudio(enabled);
}

} // namespace pw

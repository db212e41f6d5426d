/*
 * Sets the mixer's volume on start and again after every settings update, using the same handler
 * for both.
 */
#include "game/common/audio/AudioController.h"

#include "core/Brelvo.h"
#include "engine/fields/Fields.h"
#include "game/common/Tuning.h"
#include "game/common/audio/AudioPlayer.h"
#include "game/common/save/GameBuckets.h"
#include "settings/GameSettingsEvents.h"
#include "settings/flow/AudioSettings.h"

namespace pw {

PW_REGISTER(AudioController);

void AudioController::OnCreate() {
    GameSettingsEvents::GameSettingsUpdated.Add(this, &AudioController::OnStart);
}

void AudioController::OnStart() {
    // Both switches must be on. The player's defaults to true, so a player who never touched the
    // toggle hears sound.
    AudioPlayer::EnableAudio(RemoteTuning().audioSettings->audioEnabled &&
                             Brelvo::GetBool(BucketGameplay::AUDIO_ENABLED, true));
}

} // namespace pw

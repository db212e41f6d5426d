/*
 * Passes a press of the toggle to AudioPlayer, which reads the switch itself and so needs it
 * flipped beforehand.
 */
#include "game/common/audio/MuteAudio.h"

#include "engine/fields/Fields.h"
#include "game/common/audio/AudioPlayer.h"

namespace pw {

PW_REGISTER(MuteAudio);

void MuteAudio::Describe(Fields<MuteAudio>& fields) {
    fields.Action("OnTogglePressed", &MuteAudio::OnTogglePressed);
}

void MuteAudio::OnTogglePressed() {
    AudioPlayer::MatchListenerToSoundSwitch();
}

} // namespace pw

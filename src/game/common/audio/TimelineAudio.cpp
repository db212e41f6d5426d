/*
 * Forwards cut-scene sounds to the kit's audio, with the channel chosen by the caller.
 */
#include "game/common/audio/TimelineAudio.h"

#include "core/Brelvo.h"
#include "engine/fields/Fields.h"

namespace pw {

PW_REGISTER(TimelineAudio);

void TimelineAudio::Play(const std::shared_ptr<AudioClip>& clip, float volume, int channel, bool looping) {
    Brelvo::PlaySFX({.audioClip = clip, .volume = volume}, 0, true, looping, {}, channel, 1);
}

void TimelineAudio::Stop(int channel) {
    Brelvo::StopSFX(channel);
}

void TimelineAudio::OnDisable() {
    // Another component may have become the output since this one was enabled; clearing it without
    // the test would cut that one off.
    if (TimelineSoundOutput::Get() == this) {
        TimelineSoundOutput::Set(nullptr);
    }
}

} // namespace pw

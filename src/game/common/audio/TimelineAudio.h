#pragma once

#include "engine/audio/PlayableAudioMixer.h"
#include "engine/scene/Component.h"

namespace pw {

/// Plays the sounds of cut-scenes on the game's own channels, through the kit's audio, while it is enabled.
class TimelineAudio : public Component, public TimelineSoundOutput {
public:
    void Play(const std::shared_ptr<AudioClip>& clip, float volume, int channel, bool looping) override;
    void Stop(int channel) override;

private:
    void OnEnable() override { TimelineSoundOutput::Set(this); }
    void OnDisable() override;
};

} // namespace pw

#pragma once

#include "engine/audio/AudioDevice.h"

namespace pw {

/// One playing of a clip. It keeps time by the game's ticks and not by the device, so that the rules see the same with
/// or without sound, and a device that appears while it plays takes it up where it has got to. Destroying it stops it.
class Playback {
public:
    Playback(std::shared_ptr<AudioClip> clip, float volume, float delay);
    ~Playback();
    Playback(const Playback&) = delete;
    Playback& operator=(const Playback&) = delete;

    /// Brings what is heard into line with the settings, whose gain its own volume multiplies.
    void Apply(AudioDevice::VoiceSettings settings);
    /// Moves on by some real seconds, with the settings that were last applied.
    void Advance(float seconds);
    bool IsFinished() const;

private:
    std::shared_ptr<AudioClip> m_clip;
    float m_volume;
    float m_delay;
    float m_time = 0;
    AudioDevice::VoiceSettings m_settings;
    Ref<AudioDevice> m_device;
    std::optional<AudioDevice::Voice> m_voice;
};

} // namespace pw

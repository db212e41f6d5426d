/*
 * Keeps the clock of one playing clip and mirrors it to a device voice when there is a device.
 * Each tick needs Apply before Advance: Apply stores the settings and starts or changes the voice,
 * and Advance moves the clock by them.
 */
#include "engine/audio/Playback.h"

#include "engine/audio/AudioClip.h"

namespace pw {

Playback::Playback(std::shared_ptr<AudioClip> clip, float volume, float delay)
    : m_clip(std::move(clip)), m_volume(volume), m_delay(delay), m_device(AudioDevice::Current()) {}

Playback::~Playback() {
    if (!m_device || !m_voice) {
        return;
    }
    if (IsFinished()) {
        m_device->Release(*m_voice); // the device runs a little behind the game
    } else {
        m_device->Stop(*m_voice);
    }
}

void Playback::Apply(AudioDevice::VoiceSettings settings) {
    settings.gain *= m_volume;
    const bool hasChanged = std::exchange(m_settings, settings) != settings;
    if (AudioDevice* current = AudioDevice::Current(); current != m_device.Get()) {
        if (m_device && m_voice) {
            m_device->Stop(*m_voice);
        }
        m_device = current;
        m_voice.reset();
    }
    // The settings are already stored, so the clock runs on without a device and a later Start
    // begins at m_time.
    if (!m_device || m_delay > 0) {
        return;
    }
    if (!m_voice) {
        if (IsFinished() && !settings.loop) {
            return;
        }
        m_voice = m_device->Start(m_clip, settings, m_time);
    } else if (hasChanged) {
        m_device->Change(*m_voice, settings);
    }
}

void Playback::Advance(float seconds) {
    if (m_settings.paused) {
        return;
    }
    if (m_delay > 0) {
        // What overshoots the delay is not added to the clock: with 0.05 seconds left and ticks of
        // 0.02, the clip starts at 0 on the fourth tick.
        m_delay -= seconds;
        return;
    }
    m_time += seconds * m_settings.pitch;
    if (m_settings.loop) {
        m_time = std::fmod(m_time, m_clip->GetLength());
    }
}

bool Playback::IsFinished() const {
    return m_time >= m_clip->GetLength();
}

} // namespace pw

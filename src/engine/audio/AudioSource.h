#pragma once

#include "engine/audio/Playback.h"
#include "engine/scene/Component.h"

#include <list>

namespace pw {

class AudioMixerGroup;

/// Plays one clip, and any number of one-shots over it, through a mixer group. Sound has no position, and takes no
/// notice of the time scale. Disabling a source stops it.
class AudioSource : public Component {
public:
    static constexpr int UPDATE_PRIORITY = 1000; // after whatever may change a volume in this frame

    static void Describe(Fields<AudioSource>& fields);

    /// Plays a clip once, past any mixer, from an object that then goes away.
    static void PlayClipAtPoint(std::shared_ptr<AudioClip> clip, Vec3 position, float volume = 1);

    const std::shared_ptr<AudioClip>& GetClip() const { return m_clip; }
    /// For the next Play.
    void SetClip(std::shared_ptr<AudioClip> clip) { m_clip = std::move(clip); }
    float GetVolume() const { return m_volume; }
    void SetVolume(float volume) { m_volume = Clamp01(volume); }
    float GetPitch() const { return m_pitch; }
    void SetPitch(float pitch) { m_pitch = pitch; }
    void SetLooping(bool loop) { m_loop = loop; }
    const std::shared_ptr<const AudioMixerGroup>& GetOutput() const { return m_output; }
    void SetOutput(std::shared_ptr<const AudioMixerGroup> group) { m_output = std::move(group); }

    /// Starts the clip from its beginning.
    void Play() { PlayDelayed(0); }
    void PlayDelayed(float seconds);
    void PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1);
    /// These three apply to the one-shots too.
    void Stop();
    void Pause() { m_isPaused = true; }
    void Unpause() { m_isPaused = false; }
    /// True while the clip or a one-shot sounds or waits out its delay, and is not paused.
    bool IsPlaying() const { return !m_isPaused && (m_playback || !m_oneShots.empty()); }

private:
    void OnEnable() override;
    void OnDisable() override { Stop(); }
    void OnLateUpdate() override;

    AudioDevice::VoiceSettings Settings(bool loop) const;

    std::shared_ptr<AudioClip> m_clip;
    float m_volume = 1;
    float m_pitch = 1;
    bool m_loop = false;
    bool m_playOnEnable = false;
    std::shared_ptr<const AudioMixerGroup> m_output;

    std::optional<Playback> m_playback;
    std::list<Playback> m_oneShots;
    bool m_isPaused = false;
    bool m_isTemporary = false;
};

} // namespace pw

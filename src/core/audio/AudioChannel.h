#pragma once

#include "core/audio/AudioClipReference.h"
#include "core/scene/BaseBehaviour.h"
#include "engine/audio/AudioSource.h"

#include <cstdint>
#include <memory>

namespace pw {

/// The source that plays through one group of the mixer.
class AudioChannel : public BaseBehaviour {
public:
    /// Delays are counted in samples at this rate.
    static constexpr float DELAY_RATE = 44100;

    void Init(std::shared_ptr<const AudioMixerGroup> group);

    /// Without force, it gives way to whatever is playing. One clip length later, in game time, the channel calls the
    /// callback of its latest Play.
    void Play(const AudioClipReference& clip, std::uint64_t delay = 0, bool force = true, bool looping = false,
              Callback<> callback = {}, float pitch = 1);
    /// The pitch is the whole channel's.
    void PlayOneShot(const AudioClipReference& clip, float volume = 1, float pitch = 1);
    void Stop() { m_audioSource->Stop(); }
    /// These fade over the given seconds.
    void Pause(float time = 0);
    void Unpause(float time = 0);
    bool GetChannelPaused() const { return m_channelPaused; }

    /// The volume for the next Play or fade; it leaves what is sounding alone.
    void SetVolume(float volume = 1) { m_baseVolume = volume; }
    float GetVolume() const { return m_baseVolume; }
    void SetLooping(bool looping) { m_audioSource->SetLooping(looping); }
    Ref<AudioSource> GetAudioSource() const { return m_audioSource; }
    const std::shared_ptr<const AudioMixerGroup>& GetAudioMixerGroup() const { return m_audioSource->GetOutput(); }

private:
    Routine CallBackAfter(float seconds);
    Routine Fade(float target, float time);

    Ref<AudioSource> m_audioSource;
    float m_baseVolume = 1;
    Callback<> m_callback;
    bool m_channelPaused = false;
    RoutineHandle m_pauseFn;
};

} // namespace pw

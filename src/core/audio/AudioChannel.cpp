/*
 * Drives one audio source for one mixer group: Play loads the clip's settings into the source and
 * starts a timer for the callback, while Pause and Unpause act at once or through a fade routine.
 * Init must run first, since the other playing methods use the source it adds. Fades share one
 * handle, so that a new one can stop the one before.
 */
#include "core/audio/AudioChannel.h"

#include "engine/audio/AudioClip.h"
#include "engine/scene/Time.h"

#include <cmath>

namespace pw {

void AudioChannel::Init(std::shared_ptr<const AudioMixerGroup> group) {
    m_audioSource = Object().AddComponent<AudioSource>();
    m_audioSource->SetOutput(std::move(group));
}

void AudioChannel::Play(const AudioClipReference& clip, std::uint64_t delay, bool force, bool looping,
                        Callback<> callback, float pitch) {
    // A call turned away here stores nothing: the earlier callback and its timer stay in force,
    // and the new callback is dropped.
    if (!clip.audioClip || (m_audioSource->IsPlaying() && !force)) {
        return;
    }
    m_callback = std::move(callback);
    m_audioSource->SetClip(clip.audioClip);
    m_audioSource->SetPitch(pitch);
    // A clip at 0.5 on a channel at 0.8 plays at 0.4.
    m_audioSource->SetVolume(clip.volume * m_baseVolume);
    m_audioSource->SetLooping(looping);
    StartRoutine(CallBackAfter(clip.audioClip->GetLength()));
    // Turns samples into seconds: a delay of 22050 gives 0.5.
    m_audioSource->PlayDelayed(static_cast<float>(delay) / DELAY_RATE);
}

Routine AudioChannel::CallBackAfter(float seconds) {
    co_await Seconds(seconds);
    const Callback<> callback = m_callback; // it may well play something else on this channel
    callback();
}

void AudioChannel::PlayOneShot(const AudioClipReference& clip, float volume, float pitch) {
    if (clip.audioClip) {
        m_audioSource->PlayOneShot(clip.audioClip, clip.volume * volume);
        m_audioSource->SetPitch(pitch);
    }
}

void AudioChannel::Pause(float time) {
    m_channelPaused = true;
    if (Approximately(time, 0)) {
        m_audioSource->Pause();
    } else {
        // Two fades at once would both write the volume in every frame and pull it towards
        // different targets.
        m_pauseFn.Stop();
        m_pauseFn = StartRoutine(Fade(0, time));
    }
}

void AudioChannel::Unpause(float time) {
    m_channelPaused = false;
    if (Approximately(time, 0)) {
        m_audioSource->Unpause();
    } else {
        m_pauseFn.Stop();
        m_pauseFn = StartRoutine(Fade(m_baseVolume, time));
    }
}

Routine AudioChannel::Fade(float target, float time) {
    float volume = m_audioSource->GetVolume();
    // Covers the distance in just the time asked: from 0.8 to 0 in 2 seconds is 0.4 a second. The
    // callers take a time near zero elsewhere, which keeps it out of this division.
    const float speed = std::abs((target - volume) / time);
    // A paused source has to run again before the volume rises, or the fade in would not be heard.
    if (target > 0) {
        m_audioSource->Unpause();
    }
    while (true) {
        volume = MoveTowards(volume, target, speed * Time::DeltaTime());
        if (Approximately(volume, target)) {
            break;
        }
        m_audioSource->SetVolume(volume);
        co_await NextFrame();
    }
    // The loop leaves before it applies its last step, so the exact target is set here.
    m_audioSource->SetVolume(target);
    if (target <= 0) {
        m_audioSource->Pause();
    }
}

} // namespace pw

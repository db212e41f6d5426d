/*
 * Plays a clip and its one-shots by keeping a Playback for each. Play and PlayOneShot only create
 * these; OnLateUpdate then gives each the current settings, moves it on and drops it when it has
 * run out. Stop and disabling destroy them at once, which ends their voices.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/fields/Fields.h"
#include "engine/scene/Time.h"

namespace pw {

PW_REGISTER(AudioSource);

void AudioSource::Describe(Fields<AudioSource>& fields) {
    fields.Add("clip", &AudioSource::m_clip);
    fields.Add("volume", &AudioSource::m_volume);
    fields.Add("pitch", &AudioSource::m_pitch);
    fields.Add("loop", &AudioSource::m_loop);
    fields.Add("playOnEnable", &AudioSource::m_playOnEnable);
    fields.Carry(&AudioSource::m_output);
    fields.Action("Play", &AudioSource::Play);
    fields.Action("Stop", &AudioSource::Stop);
}

void AudioSource::PlayClipAtPoint(std::shared_ptr<AudioClip> clip, Vec3 position, float volume) {
    const Ref<AudioSource> source = SceneObject::Create("One shot audio")->AddComponent<AudioSource>();
    source->Object().SetPosition(position);
    // OnLateUpdate destroys the object once nothing plays, which with a null clip is on its first
    // pass.
    source->m_isTemporary = true;
    source->PlayOneShot(std::move(clip), volume);
}

void AudioSource::PlayDelayed(float seconds) {
    // The old playing ends even if there is no clip or the source is disabled. Clearing the pause
    // also lets paused one-shots go on.
    m_playback.reset();
    m_isPaused = false;
    if (m_clip && IsActiveAndEnabled()) {
        m_playback.emplace(m_clip, 1, seconds);
    }
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale) {
    if (clip && IsActiveAndEnabled() && !m_isPaused) {
        m_oneShots.emplace_back(std::move(clip), volumeScale, 0);
    }
}

void AudioSource::Stop() {
    m_playback.reset();
    m_oneShots.clear();
    m_isPaused = false;
}

void AudioSource::OnEnable() {
    if (m_playOnEnable) {
        Play();
    }
}

/// The device hears of everything here, once a frame, so a sound never starts with settings that are half made.
void AudioSource::OnLateUpdate() {
    // Settings go first because Advance moves by the pitch, loop and pause that were last applied.
    const auto runsOut = [this](Playback& playback, bool loop) {
        playback.Apply(Settings(loop));
        playback.Advance(Time::UnscaledDeltaTime());
        return playback.IsFinished();
    };
    if (m_playback && runsOut(*m_playback, m_loop)) {
        m_playback.reset();
    }
    m_oneShots.remove_if([&](Playback& oneShot) { return runsOut(oneShot, false); });
    if (m_isTemporary && !IsPlaying()) {
        Object().Destroy();
    }
}

AudioDevice::VoiceSettings AudioSource::Settings(bool loop) const {
    // A pitch of 0 or less would halt or reverse the clock of a Playback, which would then never
    // reach its end.
    constexpr float LOWEST_PITCH = 0.01f;
    return {.gain = std::max(m_volume, 0.0f) * AudioListener::GetVolume() * (m_output ? m_output->GetGain() : 1),
            .pitch = std::max(m_pitch * (m_output ? m_output->GetPitch() : 1), LOWEST_PITCH),
            .loop = loop,
            .paused = m_isPaused};
}

} // namespace pw

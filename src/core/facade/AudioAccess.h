/*
 * Offers one set of sound calls that can be made before and after the boot. Most go through
 * Manager(), which picks the booted manager or a private spare one, so they need no null check.
 * Sound effects and music end in the same Play and differ in their default channel.
 */
#pragma once

#include "core/audio/AudioManager.h"
#include "core/facade/ManagerAccess.h"

#include <cstdint>

namespace pw {

/// The way to sound. Before the boot there are no channels, and every named sound is empty.
class AudioAccess : public ManagerAccess<AudioManager> {
public:
    // The channel comes second for Play but near the end here, so that a plain call needs just a
    // clip.
    void PlaySFX(const AudioClipReference& clipRef, std::uint64_t delay = 0, bool force = true, bool looping = false,
                 Callback<> callback = {}, int channel = AudioManager::CHANNEL_SFX, float pitch = 1) {
        Manager().Play(clipRef, channel, delay, force, looping, std::move(callback), pitch);
    }
    void PlayMusic(const AudioClipReference& clipRef, std::uint64_t delay = 0, bool force = true, bool looping = false,
                   Callback<> callback = {}, int channel = AudioManager::CHANNEL_MUSIC, float pitch = 1) {
        Manager().Play(clipRef, channel, delay, force, looping, std::move(callback), pitch);
    }
    // Volume and channel change places on the way to PlayOneShot. Numbers convert silently, so a
    // mix-up would still compile.
    void PlayOneShotSFX(const AudioClipReference& clip, float volume = 1, int channel = AudioManager::CHANNEL_SFX,
                        float pitch = 1) {
        Manager().PlayOneShot(clip, channel, volume, pitch);
    }
    /// The two sounds with which every pop-up answers a press.
    void PlayButtonPositive() { PlaySFX(AudioSoundList().ButtonPositive); }
    void PlayButtonNegative() { PlaySFX(AudioSoundList().ButtonNegative); }
    void Stop(int channel) { Manager().Stop(channel); }

    void SetChannelVolume(int channel, float volume) { SetChannelVolumeInTime(channel, volume, 0); }
    void SetChannelVolumeInTime(int channel, float volume, float time) {
        // Before the boot the volume is dropped, not kept for later.
        if (m_manager) {
            m_manager->SetChannelVolumeInTime(channel, volume, time);
        }
    }

    // The type needs its pw:: prefix, because the method of the same name hides it inside the
    // class.
    const pw::AudioSoundList& AudioSoundList() { return Manager().GetAudioSoundList(); }
    bool SFXEnabled() { return Manager().SFXEnabled(); }
    bool MusicEnabled() { return Manager().MusicEnabled(); }
    void SetSFXEnabled(bool enabled) { Manager().SetSFXEnabled(enabled); }
    void SetMusicEnabled(bool enabled) { Manager().SetMusicEnabled(enabled); }

private:
    // The choice is made anew on each call. Don't keep the reference across the boot, or it will
    // still lead to the spare manager.
    AudioManager& Manager() { return m_manager ? *m_manager : m_withoutChannels; }

    AudioManager m_withoutChannels;
};

} // namespace pw

#pragma once

#include "base/Callback.h"
#include "base/Lists.h"
#include "base/Ref.h"
#include "base/math/Math.h"
#include "core/audio/AudioSoundList.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace pw {

class AudioChannel;
class AudioSource;

/// Plays sounds on one channel for each group of the mixer, keeps the player's two switches, and falls silent during
/// adverts. A sound for a channel that does not exist plays once, past the mixer.
class AudioManager : public Tracked {
public:
    static constexpr int CHANNEL_ONESHOT = -1;
    static constexpr int CHANNEL_MASTER = 0;
    static constexpr int CHANNEL_MUSIC = 1;
    static constexpr int CHANNEL_SFX = 2;

    /// Snapshots are given by name.
    class IDelegate {
    public:
        virtual ~IDelegate() = default;
        virtual AudioMixer& GetAudioMixer() const = 0;
        virtual const std::string& GetAllSnapshot() const = 0;
        virtual const std::string& GetNoneSnapshot() const = 0;
        virtual const std::string& GetMusicSnapshot() const = 0;
        virtual const std::string& GetSFXSnapshot() const = 0;
        virtual const AudioSoundList* GetAudioSoundList() const = 0;
    };

    void Initialise(Ref<IDelegate> del);

    bool MusicEnabled() const { return m_musicEnabled; }
    bool SFXEnabled() const { return m_sfxEnabled; }
    void SetMusicEnabled(bool enabled) { SetSwitch(m_musicEnabled, enabled, "Audio Music"); }
    void SetSFXEnabled(bool enabled) { SetSwitch(m_sfxEnabled, enabled, "Audio SFX"); }
    void MuteForAds();
    /// An empty list when there is none.
    const AudioSoundList& GetAudioSoundList() const;

    void Play(const AudioClipReference& clipRef, int channel = CHANNEL_MASTER, std::uint64_t delay = 0,
              bool force = true, bool looping = false, Callback<> callback = {}, float pitch = 1);
    void PlayOneShot(const AudioClipReference& clip, int channel = CHANNEL_ONESHOT, float volume = 1, float pitch = 1);
    /// Sound has no position, so it is the same from anywhere.
    static void PlayClipAtPoint(const AudioClipReference& clip, Vec3 position = Vec3(0));
    void Stop(int channel = CHANNEL_MASTER);

    /// These throw for a channel that does not exist.
    AudioChannel& GetChannel(int channel = CHANNEL_MASTER) const { return *m_channels.at(channel); }
    Ref<AudioSource> GetAudioSourceForChannel(int channel) const;
    void SetLooping(int channel, bool looping);
    void SetChannelVolumeInTime(int channel, float volume, float time);
    void PauseChannel(int channel = CHANNEL_MASTER, float time = 0);
    void UnpauseChannel(int channel = CHANNEL_MASTER, float time = 0);

private:
    bool HasChannel(int channel) const { return Lists::IsValidIndex(m_channels, channel); }
    void PopulateChannels();
    void SetSwitch(bool& which, bool enabled, std::string_view analyticsName);
    void UpdateChannels();

    Ref<IDelegate> m_delegate;
    std::vector<Ref<AudioChannel>> m_channels;
    bool m_sfxEnabled = true;
    bool m_musicEnabled = true;
};

} // namespace pw

/*
 * Sends each sound to the channel at the given index and keeps the mixer on the snapshot that fits
 * the two switches. Initialise comes first: it takes the delegate, makes a channel for each mixer
 * group and reads the saved switches. Without a delegate it makes no channels, so Play and
 * PlayOneShot fall back on PlayClipAtPoint, and the calls that go straight to GetChannel throw.
 */
#include "core/audio/AudioManager.h"

#include "core/Ruzevore.h"
#include "core/analytics/PlayerSchemas.h"
#include "core/audio/AudioChannel.h"
#include "core/events/AdEvents.h"
#include "core/save/KitBuckets.h"
#include "core/scene/CoroutineHelper.h"
#include "core/scene/PersistentObject.h"
#include "engine/audio/AudioMixer.h"
#include "engine/scene/Time.h"

#include <fmt/format.h>

namespace pw {
namespace {

// Moves the volume in a straight line, one step a frame. With a time of zero the loop is skipped,
// and the division with it, and the volume changes at once.
Routine FadeVolume(Ref<AudioSource> source, float volume, float time) {
    const float start = source->GetVolume();
    float timer = 0;
    while (timer < time) {
        timer += Time::DeltaTime();
        source->SetVolume(Lerp(start, volume, timer / time));
        co_await NextFrame();
    }
    // The last frame seldom lands exactly on the end time, so the target is set outright.
    source->SetVolume(volume);
}

} // namespace

void AudioManager::Initialise(Ref<IDelegate> del) {
    m_delegate = del;
    AdEvents::AdStartedShow.Add(this, &AudioManager::MuteForAds);
    AdEvents::AdShown.Add(this, &AudioManager::UpdateChannels);
    AdEvents::AdFailedShow.Add(this, &AudioManager::UpdateChannels);
    if (m_delegate) {
        PopulateChannels();
        m_musicEnabled = Ruzevore::Core()->GetBool(BucketAudio::MUSIC_ENABLED, true);
        m_sfxEnabled = Ruzevore::Core()->GetBool(BucketAudio::SFX_ENABLED, true);
        // Both switches must be read before this, as the snapshot depends on the pair.
        UpdateChannels();
    }
}

void AudioManager::PopulateChannels() {
    for (const auto& group : m_delegate->GetAudioMixer().GetGroups()) {
        // The size before the append is the new channel's index. The order of the mixer's groups
        // therefore decides which one answers to CHANNEL_MASTER (0), CHANNEL_MUSIC (1) and
        // CHANNEL_SFX (2).
        const std::string name = fmt::format("{} Channel ({})", group->Name(), m_channels.size());
        m_channels.emplace_back(CreatePersistent<AudioChannel>(name))->Init(group);
    }
}

// The reference points at one of the manager's own two switches, so it must be set first: the
// snapshot and both saved values are then taken from the members.
void AudioManager::SetSwitch(bool& which, bool enabled, std::string_view analyticsName) {
    which = enabled;
    UpdateChannels();
    Ruzevore::Core()->SetBool(BucketAudio::MUSIC_ENABLED, m_musicEnabled);
    Ruzevore::Core()->SetBool(BucketAudio::SFX_ENABLED, m_sfxEnabled);
    Ruzevore::Analytics()->AddEvent(PlayerInteractionSchema(analyticsName, InteractionAction::TOGGLED, enabled));
}

void AudioManager::UpdateChannels() {
    if (const IDelegate* scene = m_delegate) {
        // The effects switch picks a name for each case of the music switch: with effects off and
        // music on, the result is the music snapshot.
        const std::string& withMusic = m_sfxEnabled ? scene->GetAllSnapshot() : scene->GetMusicSnapshot();
        const std::string& withoutMusic = m_sfxEnabled ? scene->GetSFXSnapshot() : scene->GetNoneSnapshot();
        scene->GetAudioMixer().TransitionTo(m_musicEnabled ? withMusic : withoutMusic);
    }
}

// Leaves the switches alone, so that UpdateChannels can return to the player's choice once the
// advert has been shown or has failed.
void AudioManager::MuteForAds() {
    if (m_delegate) {
        m_delegate->GetAudioMixer().TransitionTo(m_delegate->GetNoneSnapshot());
    }
}

const AudioSoundList& AudioManager::GetAudioSoundList() const {
    // Static, so that the returned reference outlives the call.
    static const AudioSoundList SILENCE;
    const AudioSoundList* list = m_delegate ? m_delegate->GetAudioSoundList() : nullptr;
    return list ? *list : SILENCE;
}

void AudioManager::Play(const AudioClipReference& clipRef, int channel, std::uint64_t delay, bool force, bool looping,
                        Callback<> callback, float pitch) {
    if (HasChannel(channel)) {
        GetChannel(channel).Play(clipRef, delay, force, looping, std::move(callback), pitch);
    } else {
        // Only the clip is passed on here, so a caller that relies on the delay, the looping or
        // the callback needs a channel that exists.
        PlayClipAtPoint(clipRef);
    }
}

void AudioManager::PlayOneShot(const AudioClipReference& clip, int channel, float volume, float pitch) {
    if (HasChannel(channel)) {
        GetChannel(channel).PlayOneShot(clip, volume, pitch);
    } else {
        PlayClipAtPoint(clip);
    }
}

void AudioManager::PlayClipAtPoint(const AudioClipReference& clip, Vec3 /*position*/) {
    if (clip.audioClip) {
        AudioSource::PlayClipAtPoint(clip.audioClip, Vec3(0));
    }
}

void AudioManager::Stop(int channel) {
    if (HasChannel(channel)) {
        GetChannel(channel).Stop();
    }
}

Ref<AudioSource> AudioManager::GetAudioSourceForChannel(int channel) const {
    return GetChannel(channel).GetAudioSource();
}

void AudioManager::SetLooping(int channel, bool looping) {
    GetChannel(channel).SetLooping(looping);
}

void AudioManager::SetChannelVolumeInTime(int channel, float volume, float time) {
    // This changes the source's volume but not the channel's base volume, so the next Play on the
    // channel starts from the base volume again.
    CoroutineHelper::Run(FadeVolume(GetAudioSourceForChannel(channel), volume, time));
}

void AudioManager::PauseChannel(int channel, float time) {
    GetChannel(channel).Pause(time);
}

void AudioManager::UnpauseChannel(int channel, float time) {
    GetChannel(channel).Unpause(time);
}

} // namespace pw

#pragma once

#include "engine/audio/AudioTrackAsset.h"
#include "engine/scene/Component.h"

namespace pw {

class AudioSource;

/// Where the sounds of timelines go. The game hands them to its own channels; while no output is set, each audio track
/// sounds through an AudioSource on its target, and the channel is not used.
class TimelineSoundOutput {
public:
    virtual ~TimelineSoundOutput() = default;
    virtual void Play(const std::shared_ptr<AudioClip>& clip, float volume, int channel, bool looping) = 0;
    virtual void Stop(int channel) = 0;

    /// Held until it is replaced or destroyed; none goes back to the AudioSources.
    static void Set(Ref<TimelineSoundOutput> output);
    static TimelineSoundOutput* Get();
};

/// The values of one clip for one play of its timeline, copied from its asset.
struct PlayableAudio {
    explicit PlayableAudio(const PlayableAudioAsset& asset)
        : placement(asset.Placement()),
          channel(asset.channel),
          audio(asset.audio),
          volume(asset.volume),
          looping(asset.looping),
          stopOnTrackEnd(asset.stopOnTrackEnd) {}

    TimelineClip placement;
    int channel = PlayableAudioAsset::CHANNEL_SFX;
    std::shared_ptr<AudioClip> audio;
    float volume = 1;
    bool looping = false;
    bool stopOnTrackEnd = true;
};

/// Plays an audio track for one player. The first clip in force starts its sound, which then plays on while clips
/// follow one another without a gap; a frame with no clip in force stops it when that clip asked to be stopped.
class PlayableAudioMixer final : public BoundTrack {
public:
    PlayableAudioMixer(SceneObject& object, const std::vector<PlayableAudioAsset>& clips, float duration);

    void Evaluate(double from, double to) override;
    /// The sound stops with the player, as with the end of the track.
    void Stop() override;
    OutputTrack Output() const override { return {.kind = "audio", .object = m_object}; }

private:
    void StartSound(const PlayableAudio& input);
    void StopSound();

    Ref<SceneObject> m_object;
    std::vector<PlayableAudio> m_inputs;
    float m_duration;
    Ref<AudioSource> m_source;
    bool m_playing = false;
    bool m_stopOnTrackEnd = false;
    int m_channel = PlayableAudioAsset::CHANNEL_SFX;
};

} // namespace pw

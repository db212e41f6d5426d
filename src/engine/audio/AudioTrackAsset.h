#pragma once

#include "engine/fields/Described.h"
#include "engine/timeline/TimelineTrack.h"

namespace pw {

class AudioClip;

/// A sound on a timeline's audio track, and where on the track it lies.
struct PlayableAudioAsset {
    /// The channel of sound effects, which the game's table of channels also numbers 2.
    static constexpr int CHANNEL_SFX = 2;

    static void Describe(Fields<PlayableAudioAsset>& fields);

    TimelineClip Placement() const { return {start, length}; }

    float start = 0;
    float length = 0;
    std::shared_ptr<AudioClip> audio;
    float volume = 1;
    bool looping = false;
    /// Whether the sound is cut off when the track moves past its sounds, or the player stops.
    bool stopOnTrackEnd = false;
    int channel = CHANNEL_SFX;
};

/// A track of sounds. Each player that binds it gets a PlayableAudioMixer with one input for each clip.
class AudioTrackAsset final : public TimelineTrack {
public:
    float End() const override;
    std::unique_ptr<BoundTrack> Bind(TimelinePlayer& player, float duration) const override;

    const std::vector<PlayableAudioAsset>& Clips() const { return m_clips; }

private:
    friend std::unique_ptr<TimelineTrack> ReadAudioTrack(const DataNode& table);

    std::vector<PlayableAudioAsset> m_clips;
};

/// Reads `{"audio": "Object", "clips": [{"start", "length", "audio", "volume", "looping", "stopOnTrackEnd",
/// "channel"}]}`.
std::unique_ptr<TimelineTrack> ReadAudioTrack(const DataNode& table);

} // namespace pw

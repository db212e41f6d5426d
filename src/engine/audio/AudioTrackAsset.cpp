/*
 * Reads a timeline's audio track from data and binds it to players. ReadAudioTrack fills the list
 * of clips, End tells how far they reach, and Bind hands them to a new PlayableAudioMixer, which
 * copies their values, so several players can share one track.
 */
#include "engine/audio/AudioTrackAsset.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/PlayableAudioMixer.h"
#include "engine/fields/Fields.h"

namespace pw {

void PlayableAudioAsset::Describe(Fields<PlayableAudioAsset>& fields) {
    fields.Add("start", &PlayableAudioAsset::start);
    fields.Add("length", &PlayableAudioAsset::length);
    fields.Add("audio", &PlayableAudioAsset::audio);
    fields.Add("volume", &PlayableAudioAsset::volume);
    fields.Add("looping", &PlayableAudioAsset::looping);
    fields.Add("stopOnTrackEnd", &PlayableAudioAsset::stopOnTrackEnd);
    fields.Add("channel", &PlayableAudioAsset::channel);
}

float AudioTrackAsset::End() const {
    // The clips need not be in order: ends of 5 and 3 give 5, and no clips give 0.
    float end = 0;
    for (const PlayableAudioAsset& clip : m_clips) {
        end = std::max(end, clip.Placement().End());
    }
    return end;
}

std::unique_ptr<BoundTrack> AudioTrackAsset::Bind(TimelinePlayer& player, float duration) const {
    return std::make_unique<PlayableAudioMixer>(FindTarget(*this, player), m_clips, duration);
}

std::unique_ptr<TimelineTrack> ReadAudioTrack(const DataNode& table) {
    CheckKeys(table, {"audio", "clips"});
    auto track = std::make_unique<AudioTrackAsset>();
    for (const DataNode& clip : table.Require("clips").Items()) {
        ReadTimelineClip(clip);
        ReadValue(track->m_clips.emplace_back(), clip, {});
    }
    return track;
}

} // namespace pw

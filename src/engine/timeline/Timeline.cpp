/*
 * Turns a timeline's data into tracks and settles how long it lasts. OnLoaded hands each table to
 * ReadTrack, which picks the reader by the one kind key present and takes that key's text as the
 * target. ReadTimelineClip and CheckKeys serve the track readers, for the ranges of clips and for
 * keys that a table may not have.
 */
#include "engine/timeline/Timeline.h"

#include "engine/audio/AudioTrackAsset.h"
#include "engine/fields/Fields.h"
#include "engine/timeline/TimelineTracks.h"

namespace pw {
namespace {

using TrackReader = std::unique_ptr<TimelineTrack> (*)(const DataNode& table);

constexpr std::pair<std::string_view, TrackReader> TRACK_KINDS[] = {
    {"animation", ReadAnimationTrack}, {"keys", ReadKeysTrack},   {"activation", ReadActivationTrack},
    {"signals", ReadSignalTrack},      {"audio", ReadAudioTrack},
};

std::unique_ptr<TimelineTrack> ReadTrack(const DataNode& table) {
    const std::pair<std::string_view, TrackReader>* kind = nullptr;
    for (const auto& candidate : TRACK_KINDS) {
        if (table.Find(candidate.first)) {
            // A second match moves this to the end pointer and a third keeps it there, so a table
            // with both "keys" and "audio" fails as one without a kind does.
            kind = kind ? &TRACK_KINDS[std::size(TRACK_KINDS)] : &candidate;
        }
    }
    if (!kind || kind == std::end(TRACK_KINDS)) {
        table.Fail("a track is one of \"animation\", \"keys\", \"activation\", \"signals\" or \"audio\"");
    }
    std::unique_ptr<TimelineTrack> track = kind->second(table);
    track->target = table.Find(kind->first)->AsText();
    return track;
}

} // namespace

PW_REGISTER(Timeline);

void Timeline::Describe(Fields<Timeline>& fields) {
    fields.Add("duration", &Timeline::m_duration);
    fields.Add("end", &Timeline::m_end);
    // Reading this field does nothing: OnLoaded builds the tracks from the source.
    fields.Add("tracks", &Timeline::m_deferred);
}

void Timeline::OnLoaded(const DataNode& source) {
    if (const DataNode* tracks = source.Find("tracks")) {
        for (const DataNode& table : tracks->Items()) {
            // The length can only grow here: 5 with tracks that end at 3 and 7 becomes 7.
            m_duration = std::max(m_duration, m_tracks.emplace_back(ReadTrack(table))->End());
        }
    }
}

TimelineClip ReadTimelineClip(const DataNode& node, float usualLength) {
    TimelineClip clip;
    if (node.Is(DataNode::Kind::LIST)) {
        if (node.Items().size() != 2) {
            node.Fail("a clip is a start and a length");
        }
        clip = {node.Items()[0].AsFloat(), node.Items()[1].AsFloat()};
    } else {
        // A usual length of 0 or less counts as none, and the table must then give its own.
        const DataNode* length = node.Find("length");
        clip = {node.Require("start").AsFloat(),
                length || usualLength <= 0 ? node.Require("length").AsFloat() : usualLength};
    }
    if (clip.start < 0 || clip.length <= 0) {
        node.Fail("a clip starts at 0 or later, and lasts");
    }
    return clip;
}

} // namespace pw

namespace pw {

void CheckKeys(const DataNode& table, std::initializer_list<std::string_view> keys) {
    for (const DataNode& member : table.Members()) {
        if (std::ranges::find(keys, member.Key()) == keys.end()) {
            member.Fail("unknown key");
        }
    }
}

} // namespace pw

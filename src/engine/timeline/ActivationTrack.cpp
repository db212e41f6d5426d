/*
 * Switches a scene object on while the timeline stands in one of the track's clips and off
 * otherwise. ReadActivationTrack builds the track from data, and Bind ties its clips to a target
 * object for one player.
 */
#include "engine/timeline/TimelineTracks.h"

#include "engine/fields/DataNode.h"
#include "engine/scene/SceneObject.h"
#include "engine/timeline/TimelinePlayer.h"

namespace pw {
namespace {

class BoundActivationTrack final : public BoundTrack {
public:
    BoundActivationTrack(SceneObject& object, const std::vector<TimelineClip>& clips, float duration)
        : m_object(object), m_clips(clips), m_duration(duration) {}

    // Depends only on the new time, so a jump gives the same result as playing up to it. With no
    // clips, the object is switched off.
    void Evaluate(double /*from*/, double to) override {
        const bool isActive =
            std::ranges::any_of(m_clips, [&](const TimelineClip& c) { return c.Covers(to, m_duration); });
        // Compares with the object itself and not with a remembered state, so a change made by
        // other code is overruled at the next call.
        if (m_object && m_object->IsActiveSelf() != isActive) {
            m_object->SetActive(isActive);
        }
    }

    OutputTrack Output() const override { return {.kind = "activation", .object = m_object}; }

private:
    Ref<SceneObject> m_object;
    // Refers to the track's own list, so the track must outlive what it binds.
    const std::vector<TimelineClip>& m_clips;
    float m_duration;
};

class ActivationTrack final : public TimelineTrack {
public:
    // The clips are not sorted here, so the latest end has to be searched for.
    float End() const override { return clips.empty() ? 0 : std::ranges::max(clips, {}, &TimelineClip::End).End(); }

    std::unique_ptr<BoundTrack> Bind(TimelinePlayer& player, float duration) const override {
        return std::make_unique<BoundActivationTrack>(FindTarget(*this, player), clips, duration);
    }

    std::vector<TimelineClip> clips;
};

} // namespace

std::unique_ptr<TimelineTrack> ReadActivationTrack(const DataNode& table) {
    CheckKeys(table, {"activation", "clips"});
    auto track = std::make_unique<ActivationTrack>();
    for (const DataNode& clip : table.Require("clips").Items()) {
        track->clips.push_back(ReadTimelineClip(clip));
    }
    return track;
}

} // namespace pw

/*
 * Plays animation clips on an Animator at times set by the timeline. ReadAnimationTrack reads the
 * clips and sorts them by start, and Bind checks that the target can play them. From then on,
 * Evaluate picks the clip for the current time and samples it through Show, and when no clip
 * applies any more it shows the final pose and releases the animator.
 */
#include "engine/timeline/TimelineTracks.h"

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/fields/FieldValue.h"
#include "engine/timeline/TimelinePlayer.h"

#include <fmt/format.h>

namespace pw {
namespace {

struct AnimationTrackClip : TimelineClip {
    std::shared_ptr<AnimationClip> clip;
    float speed = 1;
    float offset = 0;
    float fade = 0; // seconds of cross-fade from the pose before
};

/// Holds the animator while one of its clips is in force. Outside them the animator runs by itself, on from where the
/// last clip left it, so that code and signals can play its states.
class BoundAnimationTrack final : public BoundTrack {
public:
    BoundAnimationTrack(TimelinePlayer& player, Animator& animator, const std::vector<AnimationTrackClip>& clips,
                        float duration)
        : m_player(player), m_animator(animator), m_clips(clips), m_duration(duration) {}

    void Evaluate(double /*from*/, double to) override {
        // Leaves m_current as it is, so a clip that ends while the animator is disabled is still
        // finished and released by the first call after it is enabled again.
        if (!m_animator || !m_animator->IsActiveAndEnabled() || !m_player) {
            return;
        }
        // Searches from the back of the sorted list, so where clips overlap the one that starts
        // later wins. If clips starting at 0 and 1.5 both cover 1.7, the second is shown, at local
        // time 0.2.
        const auto clip = std::ranges::find_if(m_clips.rbegin(), m_clips.rend(),
                                               [&](const TimelineClip& c) { return c.Covers(to, m_duration); });
        if (clip != m_clips.rend()) {
            Show(*clip, to - clip->start);
            m_current = &*clip;
        } else if (m_current) {
            // The clip's last frame is shown before the animator is let go.
            const AnimationTrackClip& last = *std::exchange(m_current, nullptr);
            // The time steps seldom land on the end of a clip, so without this the pose would stop
            // a little short of it.
            Show(last, last.length);
            Release();
        }
    }

    void Release() override {
        if (m_animator && m_player) {
            m_animator->Release(*m_player);
        }
    }

    OutputTrack Output() const override {
        OutputTrack output{
            .kind = "animation", .object = m_animator ? &m_animator->Object() : nullptr, .animator = m_animator};
        std::ranges::transform(m_clips, std::back_inserter(output.clips), &AnimationTrackClip::clip);
        return output;
    }

private:
    void Show(const AnimationTrackClip& clip, double local) const {
        // Turns time within the timeline clip into time within the animation: 0.2 at speed 2 with
        // offset 0.5 samples 0.2 * 2 + 0.5 = 0.9.
        m_animator->Sample(clip.clip->Name(), static_cast<float>(local * clip.speed + clip.offset), *m_player,
                           clip.fade);
    }

    Ref<TimelinePlayer> m_player;
    Ref<Animator> m_animator;
    // Owned by the track, which must outlive this object and keep the list unchanged, since
    // m_current points into it.
    const std::vector<AnimationTrackClip>& m_clips;
    float m_duration;
    // The clip shown by the last evaluation, or null when there is none to finish.
    const AnimationTrackClip* m_current = nullptr;
};

class AnimationTrack final : public TimelineTrack {
public:
    // The clip that starts last need not end last: one from 0 to 5 outlasts one from 1 to 2.
    float End() const override { return clips.empty() ? 0 : std::ranges::max(clips, {}, &TimelineClip::End).End(); }

    std::unique_ptr<BoundTrack> Bind(TimelinePlayer& player, float duration) const override {
        SceneObject& object = FindTarget(*this, player);
        const Ref<Animator> animator = object.GetComponent<Animator>();
        if (!animator) {
            throw AssetError(fmt::format("{} has no Animator for the timeline", object.Path()));
        }
        for (const AnimationTrackClip& clip : clips) {
            // Show samples by state name, so a missing state is reported here, when binding, and
            // not in the middle of playback.
            if (!animator->HasState(clip.clip->Name())) {
                throw AssetError(fmt::format("{} has no animation state \"{}\"", object.Path(), clip.clip->Name()));
            }
        }
        return std::make_unique<BoundAnimationTrack>(player, *animator, clips, duration);
    }

    std::vector<AnimationTrackClip> clips;
};

AnimationTrackClip ReadAnimationClip(const DataNode& table) {
    CheckKeys(table, {"start", "length", "state", "clip", "speed", "offset", "fade"});
    std::shared_ptr<AnimationClip> clip;
    // A "clip" path takes precedence; "state" is required only when there is none.
    if (const DataNode* path = table.Find("clip")) {
        ReadValue(clip, *path, {});
    } else {
        clip = AnimationClip::Named(table.Require("state").AsText());
    }
    const float speed = table.Find("speed") ? table.Find("speed")->AsFloat() : 1;
    const float offset = table.Find("offset") ? table.Find("offset")->AsFloat() : 0;
    // The time needed to play from the offset to the end: 3 seconds of animation with offset 1 at
    // speed 2 take (3 - 1) / 2 = 1 second. A speed of 0 or less never gets to the end, so it gives
    // 0, which also avoids dividing by zero.
    const float usualLength = speed > 0 ? (clip->Length() - offset) / speed : 0;
    return {ReadTimelineClip(table, usualLength), clip, speed, offset,
            table.Find("fade") ? table.Find("fade")->AsFloat() : 0};
}

} // namespace

std::unique_ptr<TimelineTrack> ReadAnimationTrack(const DataNode& table) {
    CheckKeys(table, {"animation", "clips"});
    auto track = std::make_unique<AnimationTrack>();
    std::ranges::transform(table.Require("clips").Items(), std::back_inserter(track->clips), ReadAnimationClip);
    // Evaluate relies on this order when it searches from the back.
    std::ranges::sort(track->clips, {}, &TimelineClip::start);
    return track;
}

} // namespace pw

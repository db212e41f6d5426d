/*
 * Reads animation, keys, activation and signal tracks, and plays them on the objects of a scene.
 * Each reader turns a table into a track that holds only data; its Bind finds the target, throws
 * when the scene lacks what it needs, and makes the bound track that the player then evaluates.
 * Animation and keys tracks take hold of an animator in the player's name and must release it
 * again, whereas activation and signal tracks hold nothing. Apart from signals, a track looks only
 * at the time reached, not at the step that led there.
 */
#include "engine/timeline/TimelineTracks.h"

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Pose.h"
#include "engine/fields/ActionList.h"
#include "engine/fields/FieldValue.h"
#include "engine/timeline/TimelinePlayer.h"

#include <fmt/format.h>

namespace pw {
namespace {

/// A clip of an animation track: a state of the animator, shown from `offset` seconds in at `speed`.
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
        if (!m_animator || !m_animator->IsActiveAndEnabled() || !m_player) {
            return;
        }
        // The clips are sorted by start, so the search from the back finds the one that started
        // last. With clips from 0 to 2 and from 1.5 to 3, the second is shown at 1.75, and its
        // fade can blend it in over the first.
        const auto clip = std::ranges::find_if(m_clips.rbegin(), m_clips.rend(),
                                               [&](const TimelineClip& c) { return c.Covers(to, m_duration); });
        if (clip != m_clips.rend()) {
            Show(*clip, to - clip->start);
            // Remembered so that the first evaluation outside the clips knows which one to finish.
            // When another clip follows without a gap, this just moves on to it and the animator
            // stays held.
            m_current = &*clip;
        } else if (m_current) {
            // The clip's last frame is shown before the animator is let go.
            const AnimationTrackClip& last = *std::exchange(m_current, nullptr);
            // Frames seldom land on the end: for a clip from 1 to 2, a step from 1.9 to 2.1 shows
            // it at its local time 1, not at 1.1. The exchange above makes this happen once for
            // each time a clip is left.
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
        // The animator may have left the scene since it was bound; the object is then null, while
        // the clips are still listed.
        OutputTrack output{
            .kind = "animation", .object = m_animator ? &m_animator->Object() : nullptr, .animator = m_animator};
        std::ranges::transform(m_clips, std::back_inserter(output.clips), &AnimationTrackClip::clip);
        return output;
    }

private:
    void Show(const AnimationTrackClip& clip, double local) const {
        // Local time runs at the clip's speed and the offset is added unscaled: 0.5 seconds in, at
        // speed 2 with offset 1, samples the state at 2 seconds.
        m_animator->Sample(clip.clip->Name(), static_cast<float>(local * clip.speed + clip.offset), *m_player,
                           clip.fade);
    }

    Ref<TimelinePlayer> m_player;
    Ref<Animator> m_animator;
    // Refers to the clips of the AnimationTrack, as `m_current` does, so the timeline must outlive
    // this. The player sees to that by keeping the timeline it bound from, even for tracks let go
    // of during an evaluation.
    const std::vector<AnimationTrackClip>& m_clips;
    float m_duration;
    const AnimationTrackClip* m_current = nullptr;
};

class AnimationTrack final : public TimelineTrack {
public:
    // Looks at every clip, because the one that starts last need not end last: clips from 0 to 10
    // and from 2 to 3 end at 10.
    float End() const override { return clips.empty() ? 0 : std::ranges::max(clips, {}, &TimelineClip::End).End(); }

    std::unique_ptr<BoundTrack> Bind(TimelinePlayer& player, float duration) const override {
        SceneObject& object = FindTarget(*this, player);
        const Ref<Animator> animator = object.GetComponent<Animator>();
        if (!animator) {
            throw AssetError(fmt::format("{} has no Animator for the timeline", object.Path()));
        }
        // Show samples states by the name of the clip, so each name is checked here, before
        // anything plays.
        for (const AnimationTrackClip& clip : clips) {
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
    // "clip" wins when the table has both it and "state".
    if (const DataNode* path = table.Find("clip")) {
        ReadValue(clip, *path, {});
    } else {
        clip = AnimationClip::Named(table.Require("state").AsText());
    }
    const float speed = table.Find("speed") ? table.Find("speed")->AsFloat() : 1;
    const float offset = table.Find("offset") ? table.Find("offset")->AsFloat() : 0;
    // The time it takes to play what is left after the offset: a clip of 3 seconds with offset 1
    // at speed 2 lasts 1 second. At speed 0 or below there is no such time, and the 0 makes
    // ReadTimelineClip require a "length".
    const float usualLength = speed > 0 ? (clip->Length() - offset) / speed : 0;
    return {ReadTimelineClip(table, usualLength), clip, speed, offset,
            table.Find("fade") ? table.Find("fade")->AsFloat() : 0};
}

/// Writes keyed properties of the target and those below it, as the tracks of an animator's state do, from the start
/// of the timeline to its last key; after that it lets go of them.
class BoundKeysTrack final : public BoundTrack {
public:
    BoundKeysTrack(TimelinePlayer& player, SceneObject& object, const AnimationState& keys)
        : m_player(player), m_object(object), m_animator(object.GetComponent<Animator>()), m_keys(keys) {}

    void Evaluate(double /*from*/, double to) override {
        // An animator on the target owns its pose: when code disables it, the timeline lets go too.
        const bool isFreed = m_animator.Life().IsSet() && (!m_animator || !m_animator->IsActiveAndEnabled());
        // The last key's own time still counts, so a timeline that ends on it and holds there
        // keeps the animator held.
        const bool isInForce = to <= m_keys.length;
        // A target that had no animator when bound is written all the same; one whose animator has
        // since gone is not. Past the last key, only the evaluation that first gets there goes on.
        if (!m_object || !m_player || isFreed || (!isInForce && !m_isWriting)) {
            return;
        }
        if (m_animator) {
            m_animator->Hold(*m_player);
        }
        // Begun with the first write and not in the constructor, since the player also binds when
        // it is created or asked for its outputs. A replay on the same binding does not begin the
        // pose again.
        if (!std::exchange(m_hasBegun, true)) {
            m_pose.Begin(m_keys, *m_object, *m_player);
        }
        // Clamped so that the last key is reached exactly: with a length of 2, a step from 1.9 to
        // 2.1 writes the pose at 2 and releases, and the next step writes nothing.
        m_pose.Write(static_cast<float>(std::min(to, static_cast<double>(m_keys.length))), 1);
        m_isWriting = isInForce;
        if (!isInForce) {
            Release();
        }
    }

    void Release() override {
        if (m_animator && m_player) {
            m_animator->Release(*m_player);
        }
    }

    OutputTrack Output() const override { return {.kind = "keys", .object = m_object, .animator = m_animator}; }

private:
    Ref<TimelinePlayer> m_player;
    Ref<SceneObject> m_object;
    Ref<Animator> m_animator;
    const AnimationState& m_keys;
    Pose m_pose;
    bool m_hasBegun = false;
    bool m_isWriting = false;
};

class KeysTrack final : public TimelineTrack {
public:
    float End() const override { return keys.length; }

    std::unique_ptr<BoundTrack> Bind(TimelinePlayer& player, float /*duration*/) const override {
        SceneObject& object = FindTarget(*this, player);
        // Throws if even one keyed property has nothing to write to, and names the first of them.
        if (const std::vector<std::string> missing = Pose::Unbound(keys, object); !missing.empty()) {
            throw AssetError(fmt::format("nothing to animate for {} below {}", missing.front(), object.Path()));
        }
        return std::make_unique<BoundKeysTrack>(player, object, keys);
    }

    AnimationState keys;
};

// Keeps the target active while any clip covers the time and inactive otherwise, so a track
// without clips turns it off on the first frame. Stopping or letting go leaves it as it was last
// set.
class BoundActivationTrack final : public BoundTrack {
public:
    BoundActivationTrack(SceneObject& object, const std::vector<TimelineClip>& clips, float duration)
        : m_object(object), m_clips(clips), m_duration(duration) {}

    void Evaluate(double /*from*/, double to) override {
        // With clips from 0 to 2 and from 3 to 4 in a timeline of 4 seconds, the target is off at
        // 2 but still on at 4, where the timeline ends.
        const bool isActive =
            std::ranges::any_of(m_clips, [&](const TimelineClip& c) { return c.Covers(to, m_duration); });
        // Compares the object's own flag, not that of its parents, and so calls SetActive only for
        // a change. A change made by other code is undone by the next evaluation.
        if (m_object && m_object->IsActiveSelf() != isActive) {
            m_object->SetActive(isActive);
        }
    }

    OutputTrack Output() const override { return {.kind = "activation", .object = m_object}; }

private:
    Ref<SceneObject> m_object;
    const std::vector<TimelineClip>& m_clips;
    float m_duration;
};

class ActivationTrack final : public TimelineTrack {
public:
    float End() const override { return clips.empty() ? 0 : std::ranges::max(clips, {}, &TimelineClip::End).End(); }

    std::unique_ptr<BoundTrack> Bind(TimelinePlayer& player, float duration) const override {
        return std::make_unique<BoundActivationTrack>(FindTarget(*this, player), clips, duration);
    }

    std::vector<TimelineClip> clips;
};

struct Signal {
    float time = 0;
    std::string action;
    ActionArgument argument;
};

class BoundSignalTrack final : public BoundTrack {
public:
    BoundSignalTrack(TimelinePlayer& player, SceneObject& object, const std::vector<Signal>& signals)
        : m_player(player), m_object(object) {
        for (const Signal& signal : signals) {
            // Actions are bound to the target once, here, and later evaluations only invoke them.
            m_calls.emplace_back(signal.time, ActionList::Bind(object, signal.action, signal.argument));
        }
    }

    void Evaluate(double from, double to) override {
        const std::uint64_t run = m_player->PlayCount();
        // Checked before each call, since the one before may have stopped, replayed or destroyed
        // the player; signals left in the window then stay unfired.
        for (std::size_t index = 0; index < m_calls.size() && m_player && m_player->PlayCount() == run; ++index) {
            // When a loop of 4 seconds steps from 3.9 to 4.1, the player evaluates 3.9 to 4 and
            // then -1 to 0.1, so signals at 4 and at 0 both fire.
            if (const auto& [time, call] = m_calls[index]; time > from && time <= to) {
                call.Invoke();
            }
        }
    }

    OutputTrack Output() const override { return {.kind = "signals", .object = m_object}; }

private:
    Ref<TimelinePlayer> m_player;
    Ref<SceneObject> m_object;
    std::vector<std::pair<float, ActionList>> m_calls;
};

class SignalTrack final : public TimelineTrack {
public:
    float End() const override { return signals.empty() ? 0 : signals.back().time; }

    std::unique_ptr<BoundTrack> Bind(TimelinePlayer& player, float /*duration*/) const override {
        return std::make_unique<BoundSignalTrack>(player, FindTarget(*this, player), signals);
    }

    std::vector<Signal> signals;
};

Signal ReadSignal(const DataNode& node) {
    const std::span<const DataNode> parts = node.Items();
    if (parts.size() != 2 && parts.size() != 3) {
        node.Fail("a signal is a time, an action and perhaps an argument");
    }
    // `[1.5, "Play"]` leaves the argument at its default; a third item is read as the argument.
    Signal signal{parts[0].AsFloat(), parts[1].AsText(),
                  parts.size() == 3 ? ReadActionArgument(parts[2]) : ActionArgument()};
    if (signal.time < 0 || !ActionList::IsKnown(signal.action)) {
        node.Fail(fmt::format("there is no action \"{}\"", signal.action));
    }
    return signal;
}

} // namespace

std::unique_ptr<TimelineTrack> ReadAnimationTrack(const DataNode& table) {
    CheckKeys(table, {"animation", "clips"});
    auto track = std::make_unique<AnimationTrack>();
    std::ranges::transform(table.Require("clips").Items(), std::back_inserter(track->clips), ReadAnimationClip);
    // Evaluate's search from the back needs this order; the file may list clips in any.
    std::ranges::sort(track->clips, {}, &TimelineClip::start);
    return track;
}

std::unique_ptr<TimelineTrack> ReadKeysTrack(const DataNode& table) {
    CheckKeys(table, {"keys", "tracks"});
    auto track = std::make_unique<KeysTrack>();
    for (const DataNode& keys : table.Require("tracks").Members()) {
        // The track lasts as long as its longest property: last keys at 1.5 and 2 give 2. Each
        // property needs at least one key for `back()`.
        track->keys.length =
            std::max(track->keys.length, track->keys.tracks.emplace_back(Track::Read(keys)).keys.back().time);
    }
    return track;
}

std::unique_ptr<TimelineTrack> ReadActivationTrack(const DataNode& table) {
    CheckKeys(table, {"activation", "clips"});
    auto track = std::make_unique<ActivationTrack>();
    for (const DataNode& clip : table.Require("clips").Items()) {
        track->clips.push_back(ReadTimelineClip(clip));
    }
    return track;
}

std::unique_ptr<TimelineTrack> ReadSignalTrack(const DataNode& table) {
    CheckKeys(table, {"signals", "calls"});
    auto track = std::make_unique<SignalTrack>();
    std::ranges::transform(table.Require("calls").Items(), std::back_inserter(track->signals), ReadSignal);
    // Refused and not sorted, unlike animation clips; signals that share a time are allowed.
    if (!std::ranges::is_sorted(track->signals, {}, &Signal::time)) {
        table.Require("calls").Fail("signals go in order of time");
    }
    return track;
}

} // namespace pw

#pragma once

#include "base/Ref.h"

#include <memory>
#include <string>
#include <vector>

namespace pw {

class AnimationClip;
class Animator;
class DataNode;
class SceneObject;
class TimelinePlayer;

/// A stretch of a track: it is in force from `start` up to, and not including, `start + length` (seconds).
struct TimelineClip {
    float start = 0;
    float length = 0;

    float End() const { return start + length; }
    /// A clip that ends with the timeline is still in force on its last frame.
    bool Covers(double time, double duration) const {
        return time >= start && (time < End() || (time == End() && End() >= duration));
    }
};

/// What a player's track is bound to, as the story code inspects it.
struct OutputTrack {
    /// The key that the track has in the file: "animation", "keys", "activation", "signals" or "audio".
    std::string_view kind;
    Ref<SceneObject> object;
    /// For an animation track.
    Ref<Animator> animator;
    /// For an animation track, one for each of its clips in order.
    std::vector<std::shared_ptr<AnimationClip>> clips;
};

/// A track as one player has bound it to the objects of its scene.
class BoundTrack {
public:
    virtual ~BoundTrack() = default;

    /// Shows the track at `to`, and fires what lies after `from` and up to `to`; a new play comes from below zero.
    virtual void Evaluate(double from, double to) = 0;
    /// The player has stopped: what was last shown stays.
    virtual void Stop() {}
    /// The player lets go of the objects, which keep their poses.
    virtual void Release() {}
    virtual OutputTrack Output() const = 0;
};

/// One track of a timeline, as the file describes it. Its target is a path from the player's object, found as the
/// nearest object whose path ends so; "." is the player's own object.
class TimelineTrack {
public:
    virtual ~TimelineTrack() = default;

    /// The last time at which it does anything.
    virtual float End() const = 0;
    /// Throws an AssetError when the scene lacks what the track names.
    virtual std::unique_ptr<BoundTrack> Bind(TimelinePlayer& player, float duration) const = 0;

    std::string target;
};

/// Finds a track's target from the player; throws when there is none.
SceneObject& FindTarget(const TimelineTrack& track, TimelinePlayer& player);
/// Reads `[start, length]` or `{"start": ..., "length": ...}`; a table may leave out the length when it has one to
/// give.
TimelineClip ReadTimelineClip(const DataNode& node, float usualLength = 0);
/// Fails on a key of a track's table that is not one of these.
void CheckKeys(const DataNode& table, std::initializer_list<std::string_view> keys);

} // namespace pw

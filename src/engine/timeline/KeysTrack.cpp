#include "engine/timeline/TimelineTracks.h"

#include "engine/animation/Animator.h"
#include "engine/animation/Pose.h"
#include "engine/timeline/TimelinePlayer.h"

#include <fmt/format.h>

namespace pw {
namespace {

/// Writes keyed properties of the target and those below it, as the tracks of an animator's state do, from the start
/// of the timeline to its last key; after that it lets go of them.
class BoundKeysTrack final : public BoundTrack {
public:
    BoundKeysTrack(TimelinePlayer& player, SceneObject& object, const AnimationState& keys)
        : m_player(player), m_object(object), m_animator(object.GetComponent<Animator>()), m_keys(keys) {}

    void Evaluate(double /*from*/, double to) override {
        // An animator on the target owns its pose: when code disables it, the timeline lets go too.
        const bool isFreed = m_animator.Life().IsSet() && (!m_animator || !m_animator->IsActiveAndEnabled());
        const bool isInForce = to <= m_keys.length;
        if (!m_object || !m_player || isFreed || (!isInForce && !m_isWriting)) {
            return;
        }
        if (m_animator) {
            m_animator->Hold(*m_player);
        }
        if (!std::exchange(m_hasBegun, true)) {
            m_pose.Begin(m_keys, *m_object, *m_player);
        }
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
        if (const std::vector<std::string> missing = Pose::Unbound(keys, object); !missing.empty()) {
            throw AssetError(fmt::format("nothing to animate for {} below {}", missing.front(), object.Path()));
        }
        return std::make_unique<BoundKeysTrack>(player, object, keys);
    }

    AnimationState keys;
};

} // namespace

std::unique_ptr<TimelineTrack> ReadKeysTrack(const DataNode& table) {
    CheckKeys(table, {"keys", "tracks"});
    auto track = std::make_unique<KeysTrack>();
    for (const DataNode& keys : table.Require("tracks").Members()) {
        track->keys.length =
            std::max(track->keys.length, track->keys.tracks.emplace_back(Track::Read(keys)).keys.back().time);
    }
    return track;
}

} // namespace pw

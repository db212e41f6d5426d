#pragma once

#include "engine/scene/Component.h"

namespace pw {

class AnimationClip;
class AnimatorHelper;
class ObjectStateCopy;
class TimelinePlayer;

/// The taser's target in a story: the driver. When the taser comes out, a live copy takes over from the driver that
/// the cut-scene moved; a hit plays the stage's taser-end cut-scene, or else shakes the copy where it stands.
class PickupDriver : public Component {
public:
    static constexpr std::string_view ANIM_CHARACTER_ELETTRICUTED = "Character-Elettricuted";

    static void Describe(Fields<PickupDriver>& fields);

    /// True when a cut-scene now tells the rest, and the copy has gone.
    bool TaserHit();
    bool HasTaserTimeline() const { return m_taseredTimeline != nullptr; }
    double TimelineDuration() const;
    void PauseTimeline();
    float TaserWait() const { return m_taserWait; }

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnTaserActivated();

    Ref<ObjectStateCopy> m_objectStateCopy;
    Ref<SceneObject> m_particlesObj;
    std::shared_ptr<AnimationClip> m_animClip;
    bool m_disableRootMotion = false;
    float m_taserWait = 0; // seconds
    Ref<TimelinePlayer> m_taseredTimeline;
    Ref<AnimatorHelper> m_animator;
};

} // namespace pw

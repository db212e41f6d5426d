#pragma once

#include "engine/scene/Component.h"

namespace pw {

class AnimatorHelper;
class Sprite;

/// A driver's figure, and its acting at the car window. Each callback runs when its animation has played once.
class CharacterController : public Component {
public:
    static constexpr std::string_view ANIM_T_POSE = "T-pose";
    static constexpr std::string_view ANIM_CHARACTER_DRIVEOFF = "Character-DriveOff";

    static void Describe(Fields<CharacterController>& fields);

    void PlaySit(Callback<> onComplete = {}) { Play("Character-Sit", std::move(onComplete)); }
    void PlayDriveOff(Callback<> onComplete = {}) { PlaySit(std::move(onComplete)); }
    void PlaySitLookAt(Callback<> onComplete = {}) { Play("Character-SitLookAt", std::move(onComplete)); }
    void PlaySitLookIdle(Callback<> onComplete = {}) { Play("Character-SitLookIdle", std::move(onComplete)); }
    void PlayAngryTicket(Callback<> onComplete = {}) { Play("Character-AngryTicket", std::move(onComplete)); }
    void PlayArrested(Callback<> onComplete = {}) { Play("Character-Arrested", std::move(onComplete)); }
    void PlayReactionFriendly(Callback<> onComplete = {}) { Play("Character-Friendly", std::move(onComplete)); }
    void PlayReactionNeutral(Callback<> onComplete = {}) { Play("Character-Neutral", std::move(onComplete)); }
    void PlayReactionBad(Callback<> onComplete = {}) { Play("Character-Bad", std::move(onComplete)); }
    void PlayNervousLookAtIdle(Callback<> onComplete = {}) { Play("Character-NervousIdle", std::move(onComplete)); }
    void PlayHappyLookAtIdle(Callback<> onComplete = {}) { Play("Character-HappyIdle", std::move(onComplete)); }
    void PlayBribe(Callback<> onComplete = {}) { Play("Character-Bribe", std::move(onComplete)); }
    void PlayBribeRejected(Callback<> onComplete = {}) { Play("Character-BribeRejected", std::move(onComplete)); }
    void PlayBribeIdle(Callback<> onComplete = {}) { Play("Character-BribeIdle", std::move(onComplete)); }
    void DisableSeatbelt();

    const std::shared_ptr<Sprite>& MugShot() const { return m_mugShot; }
    Ref<SceneObject> Head() const { return m_head; }

private:
    void Play(std::string_view state, Callback<> onComplete);

    Ref<AnimatorHelper> m_animatorHelper;
    std::shared_ptr<Sprite> m_mugShot;
    Ref<SceneObject> m_head;
    Ref<SceneObject> m_seatbelt;
};

} // namespace pw

#pragma once

#include "core/scene/BaseBehaviour.h"
#include "core/ui/UIAnimState.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pw {

class Animator;

/// Plays the listed states of an animator, and calls back when one has finished.
class UIAnimator : public BaseBehaviour {
public:
    static void Describe(Fields<UIAnimator>& fields);

    /// False when nothing was started; the callback is then dropped. The start time is normalised.
    bool PlayAnimation(std::string_view animationName, Callback<> onFinished = {}, float startTime = 0,
                       bool checkIsPlayingFirst = false, float crossFade = 0, int layer = 0);
    void AnimationFinished() { m_animFinishedCallback.CallOnce(); }
    /// Empty when there is none.
    std::string GetCurrentAnim() const { return m_activeUIAnimState ? m_activeUIAnimState->animationName : ""; }

    bool HasAnimationStateWithName(std::string_view name) const {
        return GetAnimStateFromAnimationName(name) != nullptr;
    }
    const UIAnimState* GetAnimStateFromAnimationName(std::string_view name) const;
    const UIAnimState* GetAnimStateFromAnimationNameHash(int hash) const;
    const std::vector<UIAnimState>& GetAnimationList() const { return m_animStates; }
    void AddState(std::string_view name);
    void ChangeAnimaState(int index, std::string_view animationName) {
        m_animStates.at(index).animationName = animationName;
    }

    Ref<Animator> GetAnimator() const { return m_animator; }
    void SetAnimator(Ref<Animator> animator) { m_animator = animator; }
    void SetAnimatorSpeed(float speed);
    void StopAnimator();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnLateUpdate() override;
    void OnDisable() override { StopAnimator(); }

    void Play(const std::string& name) { PlayAnimation(name); }
    bool CanPlay(std::string_view name, int layer) const;
    void Activate(const UIAnimState& state);
    bool IsInActiveState() const;
    void CheckFinished();
    void FollowTransition();

    std::vector<UIAnimState> m_animStates;
    Ref<Animator> m_animator;
    bool m_useFirstFrameHack = false;
    bool m_continueAnimationOnEnable = true;
    bool m_turnOnAnimatorOnEnable = true;

    std::optional<UIAnimState> m_activeUIAnimState;
    std::optional<UIAnimState> m_incomingUIAnimState;
    Callback<> m_animFinishedCallback;
    Vec3 m_startPosition{0};
    float m_currentClipTime = 0;
    int m_layer = 0;
    bool m_animStarted = false;
    bool m_activeAnimHasFinished = false;
    bool m_isOverrideFirstPosition = false;
    bool m_isRelativePosition = false;
};

} // namespace pw

#include "core/ui/UIAnimator.h"

#include "engine/animation/Animator.h"
#include "engine/fields/Fields.h"

#include <algorithm>
#include <utility>

namespace pw {

PW_REGISTER(UIAnimator);

void UIAnimator::Describe(Fields<UIAnimator>& fields) {
    fields.Add("animStates", &UIAnimator::m_animStates);
    fields.Add("animator", &UIAnimator::m_animator);
    fields.Add("useFirstFrameHack", &UIAnimator::m_useFirstFrameHack);
    fields.Add("continueAnimationOnEnable", &UIAnimator::m_continueAnimationOnEnable);
    fields.Add("turnOnAnimatorOnEnable", &UIAnimator::m_turnOnAnimatorOnEnable);
    fields.Action("PlayAnimation", &UIAnimator::Play);
    fields.Action("AnimationFinished", &UIAnimator::AnimationFinished);
}

bool UIAnimator::CanPlay(std::string_view name, int layer) const {
    return m_animator && m_animator->IsEnabled() && Object().IsActive() && HasAnimationStateWithName(name) &&
           m_animator->HasState(name, layer);
}

bool UIAnimator::PlayAnimation(std::string_view animationName, Callback<> onFinished, float startTime,
                               bool checkIsPlayingFirst, float crossFade, int layer) {
    if (!CanPlay(animationName, layer) ||
        (checkIsPlayingFirst && m_animator->CurrentState(layer).name == animationName)) {
        return false;
    }
    m_incomingUIAnimState = *GetAnimStateFromAnimationName(animationName);
    m_animFinishedCallback = std::move(onFinished);
    m_startPosition = Object().LocalPosition();
    m_isOverrideFirstPosition = m_incomingUIAnimState->overrideFirstPosition;
    m_isRelativePosition = m_incomingUIAnimState->isPositionRelative;
    m_layer = layer;
    m_currentClipTime = 0;
    m_animStarted = false;
    if (crossFade > 0) {
        m_animator->CrossFadeSeconds(animationName, crossFade, layer);
    } else {
        m_animator->Play(animationName, layer, startTime);
    }
    return true;
}

const UIAnimState* UIAnimator::GetAnimStateFromAnimationName(std::string_view name) const {
    const auto state = std::ranges::find(m_animStates, name, &UIAnimState::animationName);
    return state == m_animStates.end() ? nullptr : &*state;
}

const UIAnimState* UIAnimator::GetAnimStateFromAnimationNameHash(int hash) const {
    const auto state = std::ranges::find(m_animStates, hash, &UIAnimState::GetHash);
    return state == m_animStates.end() ? nullptr : &*state;
}

void UIAnimator::AddState(std::string_view name) {
    if (!HasAnimationStateWithName(name)) {
        m_animStates.push_back({std::string(name)});
    }
}

void UIAnimator::SetAnimatorSpeed(float speed) {
    m_animator->SetSpeed(speed);
}

void UIAnimator::StopAnimator() {
    if (m_animator) {
        m_animator->SetEnabled(false);
    }
}

void UIAnimator::OnCreate() {
    if (!m_animator) {
        m_animator = GetComponent<Animator>();
    }
}

void UIAnimator::OnEnable() {
    if (!m_animator) {
        return;
    }
    m_animator->SetEnabled(m_turnOnAnimatorOnEnable);
    // A state that was played just before the object went inactive has not become the active one yet.
    const std::optional<UIAnimState>& state = m_incomingUIAnimState ? m_incomingUIAnimState : m_activeUIAnimState;
    if (state && m_continueAnimationOnEnable) {
        m_animator->Play(state->animationName, m_layer, m_currentClipTime);
    }
}

void UIAnimator::OnStart() {
    constexpr float HEAD_START = 0.02f; // seconds
    if (m_useFirstFrameHack && m_animator) {
        m_animator->Advance(HEAD_START);
    }
}

void UIAnimator::OnUpdate() {
    if (!m_animator) {
        return;
    }
    const AnimatorStateInfo current = m_animator->CurrentState(m_layer);
    m_currentClipTime = current.normalisedTime;
    if (!m_incomingUIAnimState) {
        CheckFinished();
        FollowTransition();
    } else if (current.name == m_incomingUIAnimState->animationName) {
        Activate(*std::exchange(m_incomingUIAnimState, {}));
    }
}

void UIAnimator::Activate(const UIAnimState& state) {
    m_activeUIAnimState = state;
    m_activeAnimHasFinished = false;
    m_animStarted = true;
}

bool UIAnimator::IsInActiveState() const {
    return m_activeUIAnimState && m_activeUIAnimState->animationName == m_animator->CurrentState(m_layer).name;
}

void UIAnimator::CheckFinished() {
    const bool isOver = !IsInActiveState() || m_currentClipTime >= 1 || m_animator->CurrentState(m_layer).length <= 0;
    if (isOver && !std::exchange(m_activeAnimHasFinished, true)) {
        AnimationFinished();
    }
}

/// Tracks a state that the animator has entered by itself.
void UIAnimator::FollowTransition() {
    if (m_animator && !IsInActiveState()) {
        if (const UIAnimState* state = GetAnimStateFromAnimationName(m_animator->CurrentState(m_layer).name)) {
            Activate(*state);
        }
    }
}

void UIAnimator::OnLateUpdate() {
    const Vec3 animated = Object().LocalPosition();
    if (m_isRelativePosition) {
        Object().SetLocalPosition(animated + m_startPosition);
    } else if (m_isOverrideFirstPosition) {
        Object().SetLocalPosition(Lerp(m_startPosition, animated, m_animStarted ? m_currentClipTime : 0));
    }
}

} // namespace pw

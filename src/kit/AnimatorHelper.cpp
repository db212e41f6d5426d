/*
 * Starts animator states by name and polls them to learn when they have ended. Play checks the
 * request and hands it to PlayAnimationInternal, which stores one record per layer and marks the
 * layer active. OnUpdate passes active layers to Watch, which waits for the state to appear,
 * tracks its time and ends it through AnimationFinished. The records outlast the state, so
 * OnEnable can replay it after a disable.
 */
#include "kit/AnimatorHelper.h"

#include "base/Lists.h"
#include "engine/animation/Animator.h"
#include "engine/fields/Fields.h"

#include <algorithm>

namespace pw {

PW_REGISTER(AnimatorHelper);

int AnimatorHelper::AnimationHelperState::GetAnimNameHash() const {
    return Animator::StringToHash(animationName);
}

void ReadValue(AnimatorHelper::AnimationHelperState& state, const DataNode& node, const ReadScope& scope) {
    ReadValue(state.animationName, node, scope);
}

void AnimatorHelper::Describe(Fields<AnimatorHelper>& fields) {
    fields.Add("continueAnimationOnEnable", &AnimatorHelper::m_continueAnimationOnEnable);
    fields.Add("turnOnAnimatorOnEnable", &AnimatorHelper::m_turnOnAnimatorOnEnable);
    fields.Add("animator", &AnimatorHelper::m_animator);
    fields.Add("animStates", &AnimatorHelper::m_animStates);
}

void AnimatorHelper::Play(std::string_view animationName, Callback<> onFinished, float startTime,
                          bool checkIsPlayingFirst, float crossFade, int layer) {
    // Another component's create hook may get here before our own has run.
    FindAnimator();
    if (!Object().IsActive() || !m_animator->IsEnabled() || !m_animator->HasState(animationName, layer)) {
        return;
    }
    // A state that is already playing is left alone: the new callback is discarded, and the
    // layer's record keeps the one it had.
    if (checkIsPlayingFirst && m_animator->CurrentState(layer).name == animationName) {
        return;
    }
    if (const AnimationHelperState* state = GetAnimStateFromAnimationName(animationName)) {
        PlayAnimationInternal(state, std::move(onFinished), startTime, crossFade, layer);
    }
}

void AnimatorHelper::PlayAnimationInternal(const AnimationHelperState* state, Callback<> onFinished, float startTime,
                                           float crossFade, int layer) {
    if (!state) {
        onFinished();
        return;
    }
    // The fresh record clears animationStarted, so Watch waits for this state anew. It holds a
    // copy of the name, so later edits to m_animStates do not affect a running play.
    m_animatorLayerDatas[layer] = {state->animationName, std::move(onFinished), startTime};
    if (!Lists::Contains(m_activeKeys, layer)) {
        m_activeKeys.push_back(layer);
    }
    if (crossFade > 0) {
        m_animator->CrossFade(state->animationName, crossFade, layer);
    } else {
        m_animator->Play(state->animationName, layer, startTime);
    }
}

void AnimatorHelper::AnimationFinished(int layer) {
    // The layer comes off the active list before its callback runs, so the callback can play on
    // the same layer again, and a second call for an ended layer does nothing.
    if (std::erase(m_activeKeys, layer) > 0) {
        m_animatorLayerDatas.at(layer).animationCompleteCallback.CallOnce();
    }
}

std::string AnimatorHelper::GetCurrentStateName(int layer) const {
    const auto found = m_animatorLayerDatas.find(layer);
    return found != m_animatorLayerDatas.end() && found->second.animationStarted ? found->second.state : "";
}

float AnimatorHelper::GetCurrentStateNormalisedTime(int layer) const {
    return m_animator->CurrentState(layer).normalisedTime;
}

void AnimatorHelper::SetStates(const std::vector<std::string>& names) {
    m_animStates.clear();
    for (const std::string& name : names) {
        m_animStates.push_back({name});
    }
}

void AnimatorHelper::ChangeAnimaState(int index, std::string animationName) {
    m_animStates.at(index).animationName = std::move(animationName);
}

// The pointer leads into m_animStates and is good only until SetStates rebuilds the list. Of
// duplicate names, the first is found.
const AnimatorHelper::AnimationHelperState* AnimatorHelper::GetAnimStateFromAnimationName(std::string_view name) const {
    const auto found = std::ranges::find(m_animStates, name, &AnimationHelperState::animationName);
    return found != m_animStates.end() ? &*found : nullptr;
}

const AnimatorHelper::AnimationHelperState* AnimatorHelper::GetAnimStateFromAnimationNameHash(int hash) const {
    const auto found = std::ranges::find(m_animStates, hash, &AnimationHelperState::GetAnimNameHash);
    return found != m_animStates.end() ? &*found : nullptr;
}

// Needs an animator, while the parameter setters below skip the call when there is none.
void AnimatorHelper::SetAnimatorSpeed(float speed) {
    m_animator->SetSpeed(speed);
}

void AnimatorHelper::StopAnimator() {
    m_animator->SetEnabled(false);
}

void AnimatorHelper::SetBool(std::string_view key, bool value) {
    if (m_animator) {
        m_animator->SetBool(key, value);
    }
}

void AnimatorHelper::SetInt(std::string_view key, int value) {
    if (m_animator) {
        m_animator->SetInt(key, value);
    }
}

void AnimatorHelper::SetFloat(std::string_view key, float value) {
    if (m_animator) {
        m_animator->SetFloat(key, value);
    }
}

void AnimatorHelper::SetTrigger(std::string_view key) {
    if (m_animator) {
        m_animator->SetTrigger(key);
    }
}

void AnimatorHelper::FindAnimator() {
    if (!m_animator) {
        m_animator = GetComponent<Animator>();
    }
}

void AnimatorHelper::OnEnable() {
    if (!m_animator) {
        return;
    }
    m_animator->SetEnabled(m_turnOnAnimatorOnEnable);
    for (const auto& [layer, data] : m_animatorLayerDatas) {
        // A state last seen at 0.4 is played again from 0.4. A layer that has already ended is
        // replayed too, but without a second callback, because it is no longer active.
        if (m_continueAnimationOnEnable && data.animationStarted) {
            m_animator->Play(data.state, layer, data.clipTime);
        }
    }
}

void AnimatorHelper::OnDisable() {
    if (m_animator) {
        StopAnimator();
    }
}

void AnimatorHelper::OnUpdate() {
    // Callbacks add and remove layers as the list is walked.
    const std::size_t count = m_activeKeys.size();
    // Layers added by a callback wait for the next update, and the smaller size keeps the index in
    // range after a removal. With layers 0 and 1 active, the end of layer 0 moves layer 1 to the
    // front, and it is watched next time.
    for (std::size_t index = 0; m_animator && index < std::min(count, m_activeKeys.size()); ++index) {
        Watch(m_activeKeys[index]);
    }
}

void AnimatorHelper::Watch(int layer) {
    LayerData& data = m_animatorLayerDatas.at(layer);
    const AnimatorStateInfo current = m_animator->CurrentState(layer);
    // The animator may still report the previous state after a play, so a different name counts as
    // an ending only once the new state has been seen.
    if (!data.animationStarted) {
        data.animationStarted = current.name == data.state;
        data.clipTime = data.startTime;
        return;
    }
    data.clipTime = current.normalisedTime;
    // A state without length ends as soon as it is checked. This stays the last step, since the
    // callback may play again and overwrite the record that data refers to.
    if (current.length <= 0 || current.normalisedTime >= 1 || current.name != data.state) {
        AnimationFinished(layer);
    }
}

} // namespace pw

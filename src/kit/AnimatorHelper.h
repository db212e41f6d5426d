#pragma once

#include "engine/scene/Component.h"

#include <map>

namespace pw {

class Animator;
class DataNode;
struct ReadScope;

/// Plays an animator's states by name, and calls back when one has ended. It plays only the states on its own list.
class AnimatorHelper : public Component {
public:
    /// In a file it is just the name.
    struct AnimationHelperState {
        int GetAnimNameHash() const;
        friend void ReadValue(AnimationHelperState& state, const DataNode& node, const ReadScope& scope);

        std::string animationName;
    };

    static void Describe(Fields<AnimatorHelper>& fields);

    /// Does nothing, and never calls back, when the animator is off, the object inactive or the state unknown. A state
    /// has ended after one pass, or once the animator has left it. The layer's earlier callback is dropped. The start
    /// time and the cross-fade are normalised.
    void Play(std::string_view animationName, Callback<> onFinished = {}, float startTime = 0,
              bool checkIsPlayingFirst = false, float crossFade = 0, int layer = 0);
    /// Without the checks. With no state it calls back at once.
    void PlayAnimationInternal(const AnimationHelperState* state, Callback<> onFinished = {}, float startTime = 0,
                               float crossFade = 0, int layer = 0);
    /// Stops watching a layer, and calls its callback.
    void AnimationFinished(int layer);

    /// The state that was last played here and reached; empty when there is none.
    std::string GetCurrentStateName(int layer = 0) const;
    float GetCurrentStateNormalisedTime(int layer = 0) const;

    const std::vector<AnimationHelperState>& GetAnimationList() const { return m_animStates; }
    void SetStates(const std::vector<std::string>& names);
    void ChangeAnimaState(int index, std::string animationName);
    bool HasAnimationStateWithName(std::string_view name) const {
        return GetAnimStateFromAnimationName(name) != nullptr;
    }
    const AnimationHelperState* GetAnimStateFromAnimationName(std::string_view name) const;
    const AnimationHelperState* GetAnimStateFromAnimationNameHash(int hash) const;

    const Ref<Animator>& GetAnimator() const { return m_animator; }
    void SetAnimator(const Ref<Animator>& animator) { m_animator = animator; }
    void SetAnimatorSpeed(float speed);
    void StopAnimator();
    void SetBool(std::string_view key, bool value);
    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetTrigger(std::string_view key);

private:
    /// The latest play on one layer.
    struct LayerData {
        std::string state;
        Callback<> animationCompleteCallback;
        float startTime = 0;
        float clipTime = 0;
        bool animationStarted = false; // the animator has reported the state
    };

    void OnCreate() override { FindAnimator(); }
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    void FindAnimator();
    void Watch(int layer);

    bool m_continueAnimationOnEnable = true;
    bool m_turnOnAnimatorOnEnable = true;
    Ref<Animator> m_animator;
    std::vector<AnimationHelperState> m_animStates;

    std::map<int, LayerData> m_animatorLayerDatas;
    std::vector<int> m_activeKeys; // the layers whose state has yet to end
};

} // namespace pw

#pragma once

#include "engine/scene/Component.h"

#include <map>

namespace pw {

class AnimatorController;
struct AnimationState;
struct AnimationTransition;

/// What one layer of an animator is playing. The name is empty when it plays nothing.
struct AnimatorStateInfo {
    std::string_view name;
    /// 1 at the end of the first pass, and it runs on, looping or not.
    float normalisedTime = 0;
    float length = 0; // seconds
};

/// Plays the states of an AnimatorController on its object and those below. A state is current as soon as it is played
/// or faded to, and shows with the next evaluation. Deactivating the object takes every layer back to its default.
class Animator : public Component {
public:
    static void Describe(Fields<Animator>& fields);
    /// A number that stands for a state's name; never -1.
    static int StringToHash(std::string_view name);

    Animator();
    ~Animator() override;

    const std::shared_ptr<AnimatorController>& Controller() const { return m_controller; }
    void SetController(std::shared_ptr<AnimatorController> controller);

    bool HasState(std::string_view name, int layer = 0) const;
    AnimatorStateInfo CurrentState(int layer = 0);
    bool IsInTransition(int layer = 0);

    /// These throw when there is no such state.
    void Play(std::string_view name, int layer = 0, float normalisedTime = 0);
    void CrossFadeSeconds(std::string_view name, float seconds, int layer = 0);
    /// The duration is a fraction of the length of the state that is left.
    void CrossFade(std::string_view name, float normalisedDuration, int layer = 0);

    float Speed() const { return m_speed; }
    void SetSpeed(float speed) { m_speed = speed; }
    void SetUnscaledTime(bool unscaled) { m_unscaledTime = unscaled; }

    float GetFloat(std::string_view parameter) const;
    void SetFloat(std::string_view parameter, float value);
    void SetInt(std::string_view parameter, int value) { SetFloat(parameter, static_cast<float>(value)); }
    void SetBool(std::string_view parameter, bool value) { SetFloat(parameter, value ? 1 : 0); }
    /// Stays set until a transition uses it.
    void SetTrigger(std::string_view parameter) { SetFloat(parameter, 1); }

    /// Moves on by this many seconds and writes the pose, outside the frame's own evaluation.
    void Advance(float seconds);

private:
    friend class AnimationSystem;
    struct Playback;

    void OnEnable() override;
    void OnDisable() override;

    void PlayAction(const std::string& name) { Play(name); }
    void Evaluate(float seconds, bool holdFirstFrame);
    void Evaluate(Playback& playback, int layer, float seconds);
    void Enter(int layer, std::string_view name, float normalisedTime, float fade);
    void SendEvents(const AnimationState& state, float from, float to);
    bool TakesTransition(const AnimationTransition& transition, float normalisedTime);
    void Prepare();

    std::shared_ptr<AnimatorController> m_controller;
    float m_speed = 1;
    bool m_unscaledTime = false;

    std::vector<std::shared_ptr<Playback>> m_layers;
    std::map<std::string, float, std::less<>> m_parameters;
    bool m_needsDefaults = true;
};

} // namespace pw

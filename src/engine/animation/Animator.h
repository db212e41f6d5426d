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
/// With root motion, the ground travel of the uppermost object that a state moves carries the animator's object along,
/// and that object keeps its own x and z. A timeline may hold the animator: it then poses it from outside, and the
/// animator's own clock stands still until the hold is released or code plays a state.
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

    /// These throw when there is no such state. They end any hold.
    void Play(std::string_view name, int layer = 0, float normalisedTime = 0);
    void CrossFadeSeconds(std::string_view name, float seconds, int layer = 0);
    /// The duration is a fraction of the length of the state that is left.
    void CrossFade(std::string_view name, float normalisedDuration, int layer = 0);

    bool ApplyRootMotion() const { return m_applyRootMotion; }
    void SetApplyRootMotion(bool apply) { m_applyRootMotion = apply; }

    /// Shows the state as it stands that many seconds in, at once, and holds the animator for the holder. A new state
    /// cross-fades from the pose that was showing over `fade` seconds. Throws when there is no such state.
    void Sample(std::string_view name, float seconds, const Component& holder, float fade = 0, int layer = 0);
    /// Stops the animator's own clock for the holder, which writes the pose itself.
    void Hold(const Component& holder) { m_holder = holder; }
    /// Lets the animator run by itself again, on from the state and time that were last shown; only the holder can.
    void Release(const Component& holder);
    bool IsHeld() const { return static_cast<bool>(m_holder); }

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
    void Travel(int layer, const Playback& playback, float from, float to);
    void SendEvents(const AnimationState& state, float from, float to);
    bool TakesTransition(const AnimationTransition& transition, float normalisedTime);
    void Prepare();

    std::shared_ptr<AnimatorController> m_controller;
    float m_speed = 1;
    bool m_unscaledTime = false;
    bool m_applyRootMotion = false;
    Ref<const Component> m_holder;

    std::vector<std::shared_ptr<Playback>> m_layers;
    std::map<std::string, float, std::less<>> m_parameters;
    bool m_needsDefaults = true;
};

} // namespace pw

/*
 * Offers the officer's gestures as calls that each pair a fixed animation name with an optional
 * callback. All go through one private method, which hands both to the animator, so a change to
 * blending there affects every gesture. The names must match the animator's states exactly.
 */
#pragma once

#include "engine/scene/Component.h"

namespace pw {

class UIAnimator;

/// An officer who stands by until play starts.
class PoliceOfficer : public Component {
public:
    static constexpr std::string_view ANIM_HUMANOIDSELECTION_STEPFORWARD_0 = "HumanoidSelection-StepForward 0";
    static constexpr std::string_view ANIM_HUMANOIDSELECTION_STEPBACK_0 = "HumanoidSelection-StepBack 0";
    static constexpr std::string_view ANIM_CHARACTER_CELEBRATIONOK = "HumanoidCharacter_CelebrationOk_Select";

    static void Describe(Fields<PoliceOfficer>& fields);

    void StepForward(Callback<> done = {}) { Play(ANIM_HUMANOIDSELECTION_STEPFORWARD_0, std::move(done)); }
    void StepBack(Callback<> done = {}) { Play(ANIM_HUMANOIDSELECTION_STEPBACK_0, std::move(done)); }
    void Selected(Callback<> done = {}) { Play(ANIM_CHARACTER_CELEBRATIONOK, std::move(done)); }

private:
    void OnCreate() override;
    void Play(std::string_view state, Callback<> done);

    Ref<UIAnimator> m_animator;
};

} // namespace pw

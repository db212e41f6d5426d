#pragma once

#include "engine/scene/Component.h"

namespace pw {

class UIAnimator;

/// An officer who stands by until play starts.
class PoliceOfficer : public Component {
public:
    static void Describe(Fields<PoliceOfficer>& fields);

    void StepForward(Callback<> done = {}) { Play("HumanoidSelection-StepForward 0", std::move(done)); }
    void StepBack(Callback<> done = {}) { Play("HumanoidSelection-StepBack 0", std::move(done)); }
    void Selected(Callback<> done = {}) { Play("HumanoidCharacter_CelebrationOk_Select", std::move(done)); }

private:
    void OnCreate() override;
    void Play(std::string_view state, Callback<> done);

    Ref<UIAnimator> m_animator;
};

} // namespace pw

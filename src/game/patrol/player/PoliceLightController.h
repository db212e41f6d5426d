#pragma once

#include "engine/scene/Component.h"

namespace pw {

class AnimatorHelper;

/// One light bar.
class PoliceLightController : public Component {
public:
    static void Describe(Fields<PoliceLightController>& fields);

    void TurnOnLights() { Play("Lights01"); }
    void TurnOffLights() { Play("Lights_Idle"); }

private:
    void Play(std::string_view state);

    Ref<AnimatorHelper> m_animatorHelper;
};

} // namespace pw

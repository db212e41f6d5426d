/*
 * Switches a light bar by playing one of two fixed animator states; it keeps no on or off flag, so
 * whoever needs to know must remember it.
 */
#pragma once

#include "engine/scene/Component.h"

namespace pw {

class AnimatorHelper;

/// One light bar.
class PoliceLightController : public Component {
public:
    static constexpr std::string_view ANIM_LIGHTS01 = "Lights01";
    static constexpr std::string_view ANIM_LIGHTS_IDLE = "Lights_Idle";

    static void Describe(Fields<PoliceLightController>& fields);

    void TurnOnLights() { Play(ANIM_LIGHTS01); }
    void TurnOffLights() { Play(ANIM_LIGHTS_IDLE); }

private:
    void Play(std::string_view state);

    Ref<AnimatorHelper> m_animatorHelper;
};

} // namespace pw

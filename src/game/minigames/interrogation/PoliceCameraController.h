#pragma once

#include "game/patrol/traffic/Car.h"

namespace pw {

class AnimatorHelper;

/// The rig that carries the officer's point of view from behind the stopped car up to its window.
class PoliceCameraController : public Component {
public:
    static constexpr std::string_view ANIM_CAMERAPOS_LOOKAWAY = "CameraPos-LookAway";

    static void Describe(Fields<PoliceCameraController>& fields);

    /// Each body style has its window in a different place, and so a walk of its own.
    void PlayWalkInAnimation(Car::CarTypes type, Callback<> onComplete);
    /// The state of the walk-in for this body style.
    static std::string_view WalkInFor(Car::CarTypes type);

private:
    Ref<AnimatorHelper> m_animatorHelper;
};

} // namespace pw

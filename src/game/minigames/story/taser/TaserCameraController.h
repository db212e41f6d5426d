#pragma once

#include "engine/scene/Component.h"
#include "kit/touch/Controllable.h"

namespace pw {

class Animator;
class VirtualJoystick;

/// Aims the first-person camera with the stick once the taser is out, within a small cone: the pitch and the yaw each
/// stay strictly within their limits of the accumulated input.
class TaserCameraController : public Component, public IJoyControllable {
public:
    static constexpr float X_ROT_LIMIT = 30; // degrees
    static constexpr float Y_ROT_LIMIT = 30;

    static void Describe(Fields<TaserCameraController>& fields);

    void ControlChanged(Vec2 offset) override;
    void ControlStop() override {}
    void ControlStart() override {}

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnTaserActivated();

    Ref<VirtualJoystick> m_joystick;
    bool m_taserEnabled = false;
    Ref<Animator> m_animator;
    float m_totalXRot = 0;
    float m_totalYRot = 0;
};

} // namespace pw

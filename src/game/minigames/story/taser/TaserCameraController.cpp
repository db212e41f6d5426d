/*
 * Turns joystick offsets into camera rotation once the taser is active. It registers with the
 * joystick on creation, but ControlChanged ignores input until OnTaserActivated sets
 * m_taserEnabled. The two totals hold the accepted input and keep the aim near its starting
 * direction.
 */
#include "game/minigames/story/taser/TaserCameraController.h"

#include "engine/animation/Animator.h"
#include "engine/fields/Fields.h"
#include "game/common/GameplayEvents.h"
#include "kit/touch/VirtualJoystick.h"

namespace pw {

PW_REGISTER(TaserCameraController);

void TaserCameraController::Describe(Fields<TaserCameraController>& fields) {
    fields.Add("joystick", &TaserCameraController::m_joystick);
}

void TaserCameraController::OnCreate() {
    // Falls back to a joystick on the same object when no field was set; with neither, the camera
    // cannot be aimed.
    if (!m_joystick) {
        m_joystick = GetComponent<VirtualJoystick>();
    }
    if (m_joystick) {
        m_joystick->RegisterControllable(this);
    }
    m_animator = GetComponent<Animator>();
    GameplayEvents::TaserActivatedEvent.Add(this, &TaserCameraController::OnTaserActivated);
}

void TaserCameraController::OnDestroy() {
    if (m_joystick) {
        m_joystick->DeregisterControllble();
    }
    GameplayEvents::TaserActivatedEvent.Remove(this, &TaserCameraController::OnTaserActivated);
}

void TaserCameraController::OnTaserActivated() {
    if (m_animator) {
        // An animator left running could overwrite the rotation that the stick sets.
        m_animator->SetEnabled(false);
    }
    // The stick follows only presses that begin from now: one left over from the buttons before would turn the aim
    // towards wherever the finger last was.
    if (m_joystick) {
        m_joystick->SetEnabled(false);
        m_joystick->SetEnabled(true);
    }
    m_taserEnabled = true;
}

void TaserCameraController::ControlChanged(Vec2 offset) {
    if (!m_taserEnabled) {
        return;
    }
    // A step that would reach the limit is dropped whole, not clamped: at 28 degrees, an offset of
    // 3 is refused and the total stays 28, while 1.5 is taken and gives 29.5. Pitch and yaw are
    // tested apart, so one can still move when the other is blocked.
    if (const float pitch = m_totalXRot + offset.y; pitch > -X_ROT_LIMIT && pitch < X_ROT_LIMIT) {
        m_totalXRot = pitch;
        Object().Rotate(Vec3(-offset.y, 0, 0));
    }
    if (const float yaw = m_totalYRot + offset.x; yaw > -Y_ROT_LIMIT && yaw < Y_ROT_LIMIT) {
        m_totalYRot = yaw;
        // Multiplied from the left, the yaw turns about the fixed up axis and not the tilted
        // camera's own, which keeps the horizon level.
        Object().SetRotation(glm::angleAxis(glm::radians(offset.x), Axis::UP) * Object().Rotation());
    }
}

} // namespace pw

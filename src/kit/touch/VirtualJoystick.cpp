/*
 * Turns a held press into a tilt and reports it, once a frame or once a physics step as
 * m_useFixedUpdate selects. When the finger strays beyond m_followDistance, the tilt is cut to
 * that length, and the stored offset and the visuals are moved to match. The visuals are active
 * only while the press is held, and stay where they are if no canvas is set.
 */
#include "kit/touch/VirtualJoystick.h"

#include "engine/fields/Fields.h"
#include "engine/ui/Canvas.h"
#include "kit/helpers/CanvasPositioningExtensions.h"

namespace pw {

PW_REGISTER(VirtualJoystick);

void VirtualJoystick::Describe(Fields<VirtualJoystick>& fields) {
    fields.Inherit<TouchControl>();
    fields.Add("followDistance", &VirtualJoystick::m_followDistance);
    fields.Add("canvas", &VirtualJoystick::m_canvas);
    fields.Add("uiVisuals", &VirtualJoystick::m_uiVisuals);
    fields.Add("useFixedUpdate", &VirtualJoystick::m_useFixedUpdate);
}

void VirtualJoystick::RegisterControllable(IJoyControllable* controllable, bool useFixedUpdate) {
    m_controllable = controllable;
    m_useFixedUpdate = useFixedUpdate;
}

void VirtualJoystick::ResetStickPosition() {
    Report(Vec2(0));
    SetOffset(Vec2(0));
}

void VirtualJoystick::OnStart() {
    m_controllable = GetComponent<IJoyControllable>();
}

void VirtualJoystick::OnUpdate() {
    if (!m_useFixedUpdate) {
        Evaluate();
    }
}

void VirtualJoystick::OnPhysicsStep() {
    if (m_useFixedUpdate) {
        Evaluate();
    }
}

void VirtualJoystick::OnPressChanged(bool held) {
    if (m_uiVisuals) {
        m_uiVisuals->SetActive(held);
        PlaceVisuals();
    }
}

void VirtualJoystick::Evaluate() {
    const std::optional<Vec2> offset = MeasureOffset();
    if (!offset) {
        return;
    }
    // With a follow distance of 0.3, an offset of (0.5, 0) becomes (0.3, 0). An offset within the
    // distance passes unchanged, so nothing is moved.
    const Vec2 tilt = ClampMagnitude(*offset, m_followDistance);
    if (tilt != *offset) {
        SetOffset(tilt);
        PlaceVisuals();
    }
    Report(tilt);
}

void VirtualJoystick::PlaceVisuals() const {
    if (m_uiVisuals && m_canvas) {
        m_uiVisuals->SetLocalPosition(CanvasPositioningExtensions::ScreenToCanvasPosition(*m_canvas, PressPoint()));
    }
}

} // namespace pw

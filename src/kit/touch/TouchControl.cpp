#include "kit/touch/TouchControl.h"

#include "engine/fields/Fields.h"
#include "engine/input/Display.h"
#include "engine/input/Input.h"

namespace pw {

void TouchControl::Describe(Fields<TouchControl>& fields) {
    fields.Add("deadZone", &TouchControl::m_deadZone);
    fields.Add("factor", &TouchControl::m_factor);
}

void TouchControl::Listen() {
    TouchArea::Input.Add(this, &TouchControl::OnInput);
}

void TouchControl::StopListening() {
    TouchArea::Input.Remove(this, &TouchControl::OnInput);
    if (m_mouseDown) {
        EndPress();
    }
}

std::optional<Vec2> TouchControl::MeasureOffset() {
    if (!m_mouseDown || !m_controllable) {
        return std::nullopt;
    }
    const Vec2 offset = (Input::GetPointer().position - m_initialMousePress) / Display::Width();
    m_moving = m_moving || glm::length(offset) > m_deadZone;
    return m_moving ? std::optional(offset) : std::nullopt;
}

void TouchControl::SetOffset(Vec2 offset) {
    m_initialMousePress = Input::GetPointer().position - offset * Display::Width();
}

void TouchControl::OnInput(TouchArea::PressType press) {
    if (press == TouchArea::PressType::UP) {
        EndPress();
    } else if (m_controllable) {
        m_mouseDown = true;
        m_controllable->ControlStart();
        SetOffset(Vec2(0));
        OnPressChanged(m_mouseDown);
    }
}

void TouchControl::EndPress() {
    // The press ends even with nothing to tell, or the next controllable would be driven by a finger that has lifted.
    m_mouseDown = false;
    m_moving = false;
    if (m_controllable) {
        m_controllable->ControlStop();
    }
    OnPressChanged(false);
}

} // namespace pw

#include "kit/touch/TouchArea.h"

#include "engine/fields/Fields.h"
#include "engine/input/Input.h"

namespace pw {

PW_REGISTER(TouchArea);

void TouchArea::Describe(Fields<TouchArea>& fields) {
    fields.Add("workInScreenTransition", &TouchArea::m_workInScreenTransition);
    fields.Add("supportMultiTouch", &TouchArea::m_supportMultiTouch);
}

void TouchArea::OnPointerDown(const PointerEvent& event) {
    if (m_supportMultiTouch || !*s_pressed) {
        m_lastTouchID = event.pointerId;
        *s_pressed = true;
        SendInputEvent(PressType::DOWN);
    }
}

void TouchArea::OnPointerUp(const PointerEvent& event) {
    if (m_supportMultiTouch || event.pointerId == m_lastTouchID) {
        Release();
    }
}

void TouchArea::OnUpdate() {
    if (m_workInScreenTransition && *s_pressed && pw::Input::GetPointer().wentUp) {
        Release();
        m_workInScreenTransition = false;
    }
}

void TouchArea::OnDisable() {
    if (*s_pressed) {
        Release();
    }
}

void TouchArea::OnDestroy() {
    if (*s_pressed) {
        SendInputEvent(PressType::UP);
    }
}

void TouchArea::Release() {
    *s_pressed = false;
    SendInputEvent(PressType::UP);
}

} // namespace pw

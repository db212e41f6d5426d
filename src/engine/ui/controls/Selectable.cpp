/*
 * Turns pointer events into clicks and a springy press scale. OnPointerDown records whether the
 * press was accepted, and OnPointerClick goes on to OnClicked only if it was and input is still
 * accepted. OnUpdate then moves the drawn scale towards its target tick by tick.
 */
#include "engine/ui/controls/Selectable.h"

#include "engine/fields/Fields.h"
#include "engine/scene/Time.h"
#include "engine/ui/CanvasGroup.h"

namespace pw {

void Selectable::Describe(Fields<Selectable>& fields) {
    fields.Add("interactable", &Selectable::m_interactable);
    fields.Add("pressedScale", &Selectable::m_pressedScale);
    fields.Add("disabledColor", &Selectable::m_disabledColor);
    fields.Action("SetInteractable", &Selectable::SetInteractable);
}

bool Selectable::AcceptsInput() const {
    for (const SceneObject* object = &Object(); object; object = object->Parent()) {
        const CanvasGroup* group = object->GetComponent<CanvasGroup>();
        // A disabled group blocks nothing.
        if (group && group->IsEnabled() && !group->IsInteractable()) {
            return false;
        }
    }
    return m_interactable && IsActiveAndEnabled();
}

void Selectable::OnPointerDown(const PointerEvent& /*event*/) {
    m_isPressed = m_tookPress = AcceptsInput();
}

void Selectable::OnPointerUp(const PointerEvent& /*event*/) {
    m_isPressed = false;
}

void Selectable::OnPointerClick(const PointerEvent& /*event*/) {
    // The exchange uses up the press even when the click is refused, so one press gives at most
    // one click.
    if (std::exchange(m_tookPress, false) && AcceptsInput()) {
        OnClicked();
    }
}

void Selectable::OnUpdate() {
    constexpr float STIFFNESS = 1100;
    constexpr float DAMPING = 22; // little enough for one visible bounce
    constexpr float AT_REST = 1e-3f;

    const float target = m_isPressed ? m_pressedScale : 1;
    // Both must be small: the spring crosses its target at speed, and testing the distance alone
    // could end the bounce there.
    if (std::abs(target - m_scale) < AT_REST && std::abs(m_scaleSpeed) * Time::TICK < AT_REST) {
        m_scale = target;
        m_scaleSpeed = 0;
        return;
    }
    // Critical damping would be 2 * sqrt(1100), about 66, so 22 overshoots.
    m_scaleSpeed += (STIFFNESS * (target - m_scale) - DAMPING * m_scaleSpeed) * Time::TICK;
    m_scale += m_scaleSpeed * Time::TICK;
}

void Selectable::OnDisable() {
    // A control disabled in mid-press comes back at full size, and a late click finds no press to
    // complete.
    m_isPressed = m_tookPress = false;
    m_scale = 1;
    m_scaleSpeed = 0;
}

} // namespace pw

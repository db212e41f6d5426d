#pragma once

#include "base/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/ui/pointer/PointerHandlers.h"

namespace pw {

/// A control that can be pressed. It dips under the pointer and springs back; this changes only how it is drawn, so it
/// never fights an animator or a tween for the object's scale.
class Selectable : public Component, public IPointerHandler {
public:
    static void Describe(Fields<Selectable>& fields);

    bool IsInteractable() const { return m_interactable; }
    void SetInteractable(bool interactable) { m_interactable = interactable; }
    /// Interactable and enabled, and so is every group above it.
    bool AcceptsInput() const;

    /// These apply to the object and everything below it.
    float GetPressScale() const { return m_scale; }
    Color GetTint() const { return m_interactable ? Color::WHITE : m_disabledColor; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;

protected:
    virtual void OnClicked() = 0;

private:
    void OnUpdate() override;
    void OnDisable() override;

    bool m_interactable = true;
    float m_pressedScale = 0.92f;
    Color m_disabledColor{0.62f, 0.64f, 0.76f, 1};

    bool m_isPressed = false;
    bool m_tookPress = false;
    float m_scale = 1;
    float m_scaleSpeed = 0;
};

} // namespace pw

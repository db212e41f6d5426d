#pragma once

#include "engine/scene/Component.h"
#include "kit/touch/Controllable.h"
#include "kit/touch/TouchArea.h"

#include <optional>

namespace pw {

/// What the touch controls share: following a press on a TouchArea, and measuring how far it has moved.
class TouchControl : public Component {
public:
    static void Describe(Fields<TouchControl>& fields);

    void DeregisterControllble() { m_controllable = nullptr; }

protected:
    void Listen();
    /// Also ends a press that is held.
    void StopListening();
    virtual void OnPressChanged(bool /*held*/) {}

    /// From the press point, in screen widths. None until a held press has left the dead zone.
    std::optional<Vec2> MeasureOffset();
    void Report(Vec2 offset) const { m_controllable->ControlChanged(offset * m_factor); }
    /// Moves the press point, so that the pointer stands at this offset from it.
    void SetOffset(Vec2 offset);
    Vec2 PressPoint() const { return m_initialMousePress; }

    Ref<IControllable> m_controllable;

private:
    void OnInput(TouchArea::PressType press);
    void EndPress();

    float m_deadZone = 0.05f; // screen widths
    float m_factor = 1;

    Vec2 m_initialMousePress{0};
    bool m_mouseDown = false;
    bool m_moving = false;
};

} // namespace pw

#pragma once

#include "base/Event.h"
#include "engine/scene/Component.h"
#include "engine/ui/pointer/PointerHandlers.h"

namespace pw {

/// A surface of the interface whose presses drive the touch controls. All areas share one press.
class TouchArea : public Component, public IPointerHandler {
public:
    enum class PressType { DOWN, UP };

    static inline StaticEvent<PressType> Input;

    static void Describe(Fields<TouchArea>& fields);
    static void SendInputEvent(PressType press) { Input.Raise(press); }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

private:
    void OnUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

    static void Release();

    static inline Static<bool> s_pressed;

    bool m_workInScreenTransition = false; // ends one press that began on the screen before this one
    bool m_supportMultiTouch = true;
    int m_lastTouchID = 0;
};

} // namespace pw

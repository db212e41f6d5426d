#pragma once

#include "base/Ref.h"
#include "engine/ui/pointer/PointerHandlers.h"

namespace pw {

class SceneObject;
struct Pointer;

/// Turns the raw pointer into presses, clicks and drags on the objects of the canvases. A press also goes to the
/// object in the world whose collider the main camera sees under the pointer, whatever the interface has in front of
/// it: to the nearest handler at or above that collider, which gets the release as well, and the click when the
/// release is over the same object.
class PointerRouter {
public:
    /// The object that takes a press on this one: itself, or the nearest above it that has a handler.
    static Ref<SceneObject> PressTarget(SceneObject* hit);

    void Route(const Pointer& pointer);
    Ref<SceneObject> Selected() const { return m_selected; }

private:
    void Press(const PointerEvent& event);
    void Drag(const PointerEvent& event);
    void Release(const PointerEvent& event);
    void PressInWorld(const PointerEvent& event);
    void ReleaseInWorld(const PointerEvent& event);

    Ref<SceneObject> m_pressed;
    Ref<SceneObject> m_dragTarget;
    Ref<SceneObject> m_selected;
    Ref<SceneObject> m_pressedInWorld;
    Vec2 m_pressPosition{0};
    bool m_isDragging = false;
};

} // namespace pw

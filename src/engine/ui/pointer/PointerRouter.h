#pragma once

#include "base/Ref.h"
#include "engine/ui/pointer/PointerHandlers.h"

namespace pw {

class SceneObject;
struct Pointer;

/// Turns the raw pointer into presses, clicks and drags on the objects of the canvases.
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

    Ref<SceneObject> m_pressed;
    Ref<SceneObject> m_dragTarget;
    Ref<SceneObject> m_selected;
    Vec2 m_pressPosition{0};
    bool m_isDragging = false;
};

} // namespace pw

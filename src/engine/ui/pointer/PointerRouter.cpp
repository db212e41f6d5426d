/*
 * Turns one sample of the pointer at a time into handler calls on scene objects. Route builds an
 * event, then runs press or drag, release and scroll in that order; press and release run once for
 * the interface and again for the world. A press stores its targets in members, and later calls
 * read them until the release empties them, so a drag or release goes to what was pressed and not
 * to what lies under the pointer by then.
 */
#include "engine/ui/pointer/PointerRouter.h"

#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/Guard.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Ui.h"
#include "engine/ui/controls/Selectable.h"

namespace pw {
namespace {

constexpr float DRAG_THRESHOLD = 24; // canvas units

// Climbs past objects whose handlers are all disabled, so an ancestor can take the event. Null in,
// or no listener up to the root, gives null.
template <class Handler>
Ref<SceneObject> NearestWith(SceneObject* object) {
    const auto isListening = [](const Ref<Handler>& handler) { return handler.template As<Component>()->IsEnabled(); };
    while (object && std::ranges::none_of(object->GetComponents<Handler>(), isListening)) {
        object = object->Parent();
    }
    return object;
}

// type_identity_t makes the method alone decide Argument, so an event passed by value type still
// binds to the method's const reference.
template <class Handler, class Argument>
void SendTo(const SceneObject* object, void (Handler::*method)(Argument), std::type_identity_t<Argument> argument) {
    if (!object) {
        return;
    }
    for (const Ref<Handler>& handler : object->GetComponents<Handler>()) {
        if (const Component* component = handler.template As<Component>();
            component && component->IsActiveAndEnabled()) {
            Guard(*component, [&] { ((*handler).*method)(argument); });
        }
    }
}

/// The handler of the collider that the main camera sees at a pixel.
Ref<SceneObject> WorldTargetAt(Vec2 pixel) {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) {
        return nullptr;
    }
    const Ray ray = camera->ScreenPointToRay(pixel);
    // The clip planes are measured along the camera's forward axis, so a slanted ray needs more
    // reach: with a dot product of 0.5, a gap of 100 becomes 200.
    const float depth = (camera->FarClip() - camera->NearClip()) / glm::dot(ray.direction, camera->Object().Forward());
    const std::optional<Hit> hit = Physics::Raycast(ray, depth, camera->CullingMask());
    return hit ? NearestWith<IPointerHandler>(&hit->collider->Object()) : nullptr;
}

} // namespace

Ref<SceneObject> PointerRouter::PressTarget(SceneObject* hit) {
    return NearestWith<IPointerHandler>(hit);
}

void PointerRouter::Route(const Pointer& pointer) {
    if (pointer.wentDown) {
        m_pressPosition = pointer.position;
    }
    const PointerEvent event{pointer.position, pointer.delta, m_pressPosition};
    if (pointer.wentDown) {
        Press(event);
        PressInWorld(event);
    } else if (m_dragTarget) {
        Drag(event);
    }
    if (pointer.wentUp) {
        Release(event);
        ReleaseInWorld(event);
    }
    if (pointer.scroll != 0) {
        SendTo(NearestWith<IDragHandler>(Ui::HitTest(pointer.position)), &IDragHandler::OnScroll, pointer.scroll);
    }
}

void PointerRouter::Press(const PointerEvent& event) {
    SceneObject* hit = Ui::HitTest(event.position);
    m_pressed = PressTarget(hit);
    // Found apart from the press target: on a button inside a draggable list, the button gets the
    // press and the list the drag.
    m_dragTarget = NearestWith<IDragHandler>(hit);
    m_isDragging = false;

    const Ref<Selectable> control = m_pressed ? m_pressed->GetComponent<Selectable>() : nullptr;
    // A press on empty space, or on a control that takes no input, clears the selection.
    m_selected = control && control->AcceptsInput() ? m_pressed : nullptr;
    SendTo(m_pressed, &IPointerHandler::OnPointerDown, event);
}

void PointerRouter::Drag(const PointerEvent& event) {
    // Measured from the press, not from the last sample, so slow movement adds up. At a scale
    // factor of 2 the threshold is 48 pixels.
    if (!m_isDragging && glm::distance(event.position, m_pressPosition) > DRAG_THRESHOLD * Canvas::ScaleFactor()) {
        m_isDragging = true;
        if (m_pressed != m_dragTarget) {
            // Emptying m_pressed here leaves Release without a pressed object, so no click follows
            // the drag. When one object takes both, it keeps its press.
            SendTo(std::exchange(m_pressed, nullptr), &IPointerHandler::OnPointerUp, event);
        }
        SendTo(m_dragTarget, &IDragHandler::OnBeginDrag, event);
    }
    if (m_isDragging) {
        SendTo(m_dragTarget, &IDragHandler::OnDrag, event);
    }
}

void PointerRouter::Release(const PointerEvent& event) {
    const Ref<SceneObject> pressed = std::exchange(m_pressed, nullptr);
    const Ref<SceneObject> dragTarget = std::exchange(m_dragTarget, nullptr);
    // Decided before any handler runs, since OnPointerUp may move or hide what is under the
    // pointer.
    const bool isClick = pressed && PressTarget(Ui::HitTest(event.position)) == pressed;
    SendTo(pressed, &IPointerHandler::OnPointerUp, event);
    if (isClick) {
        SendTo(pressed, &IPointerHandler::OnPointerClick, event);
    }
    if (std::exchange(m_isDragging, false)) {
        SendTo(dragTarget, &IDragHandler::OnEndDrag, event);
    }
}

void PointerRouter::PressInWorld(const PointerEvent& event) {
    m_pressedInWorld = WorldTargetAt(event.position);
    SendTo(m_pressedInWorld, &IPointerHandler::OnPointerDown, event);
}

void PointerRouter::ReleaseInWorld(const PointerEvent& event) {
    const Ref<SceneObject> pressed = std::exchange(m_pressedInWorld, nullptr);
    const bool isClick = pressed && WorldTargetAt(event.position) == pressed;
    SendTo(pressed, &IPointerHandler::OnPointerUp, event);
    if (isClick) {
        SendTo(pressed, &IPointerHandler::OnPointerClick, event);
    }
}

} // namespace pw

#pragma once

#include "base/math/Math.h"

namespace pw {

/// The pointer at the moment of an event, in pixels from the bottom left.
struct PointerEvent {
    Vec2 position{0};
    Vec2 delta{0};
    Vec2 pressPosition{0};
    int pointerId = 0;
};

/// Makes a component's rectangle take presses: its own, and those of the objects below it that have no handler.
class IPointerHandler {
public:
    virtual ~IPointerHandler() = default;

    virtual void OnPointerDown(const PointerEvent& /*event*/) {}
    /// Goes to whatever took the press, wherever the pointer is by now.
    virtual void OnPointerUp(const PointerEvent& /*event*/) {}
    /// Follows the release, when that is over the same object.
    virtual void OnPointerClick(const PointerEvent& /*event*/) {}
};

/// Makes a component's rectangle take drags. A drag that begins on a button below it ends that button's press.
class IDragHandler {
public:
    virtual ~IDragHandler() = default;

    virtual void OnBeginDrag(const PointerEvent& /*event*/) {}
    virtual void OnDrag(const PointerEvent& /*event*/) {}
    virtual void OnEndDrag(const PointerEvent& /*event*/) {}
    /// The mouse wheel; positive is away from the user.
    virtual void OnScroll(float /*notches*/) {}
};

} // namespace pw

#pragma once

#include "base/math/Math.h"

namespace pw {

/// What a touch control drives. Offsets are in screen widths, on both axes.
class IControllable {
public:
    virtual ~IControllable() = default;

    virtual void ControlChanged(Vec2 offset) = 0;
    virtual void ControlStop() = 0;
    virtual void ControlStart() = 0;
};

/// Driven by a VirtualJoystick.
class IJoyControllable : public IControllable {};
/// Driven by an OffsetControl.
class IOffsetControllable : public IControllable {};
/// Driven by a DragControl.
class IDragControllable : public IControllable {};

} // namespace pw

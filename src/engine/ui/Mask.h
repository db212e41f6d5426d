#pragma once

#include "engine/scene/Component.h"

namespace pw {

/// What lies below this object is drawn and hit only within its rectangle.
class Mask : public Component {};

/// Marks a graphic that is drawn and hit only on the part of the screen that its masks cut away.
class IOutsideMask {
public:
    virtual ~IOutsideMask() = default;
};

} // namespace pw

#pragma once

#include "engine/scene/Component.h"

namespace pw {

/// What lies below this object is drawn and hit only within its rectangle.
class Mask : public Component {};

} // namespace pw

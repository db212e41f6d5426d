#pragma once

#include "base/math/Math.h"

namespace pw {

class Transform;

/// One of an object's own six directions.
enum class DirectionVector { UP, DOWN, FORWARD, BACKWARD, LEFT, RIGHT };

/// Where that direction points in the world; zero for a value that is none of the six.
Vec3 DirectionOf(const Transform& object, DirectionVector direction);

} // namespace pw

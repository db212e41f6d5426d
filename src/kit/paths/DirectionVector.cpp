/*
 * Reads one of the object's three axes and negates it for the opposite direction, so the result
 * follows the object's rotation.
 */
#include "kit/paths/DirectionVector.h"

#include "engine/scene/Transform.h"

namespace pw {

Vec3 DirectionOf(const Transform& object, DirectionVector direction) {
    switch (direction) {
    case DirectionVector::UP: return object.Up();
    case DirectionVector::DOWN: return -object.Up();
    case DirectionVector::FORWARD: return object.Forward();
    case DirectionVector::BACKWARD: return -object.Forward();
    case DirectionVector::LEFT: return -object.Right();
    case DirectionVector::RIGHT: return object.Right();
    }
    // Reached only by a value outside the enum.
    return Vec3(0);
}

} // namespace pw

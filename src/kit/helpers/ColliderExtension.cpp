/*
 * Draws random points around a sphere collider's object, or within a box one axis at a time.
 */
#include "kit/helpers/ColliderExtension.h"

#include "base/math/Random.h"

namespace pw::ColliderExtension {

Vec3 RandomPointInSphere(const SphereCollider& sphere) {
    const SceneObject& object = sphere.Object();
    // A radius of 0.5 on an object with an x scale of 4 gives points within 2 of its position.
    return object.Position() + Random::Shared().InsideUnitSphere() * (sphere.Radius() * object.LocalScale().x);
}

Vec3 RandomPointInBounds(const Bounds& bounds) {
    return {Random::Range(bounds.min.x, bounds.max.x), Random::Range(bounds.min.y, bounds.max.y),
            Random::Range(bounds.min.z, bounds.max.z)};
}

} // namespace pw::ColliderExtension

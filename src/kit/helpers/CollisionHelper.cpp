/*
 * Tells whether a target's collider overlaps that of a listed object, trying the cheap distance
 * test before the penetration test.
 */
#include "kit/helpers/CollisionHelper.h"

#include "engine/physics/Physics.h"

#include <algorithm>

namespace pw::CollisionHelper {

bool DoesIntersectWithOtherSpawnedObjects(const SceneObject& target, std::span<const Ref<SceneObject>> objectsToCheck,
                                          float distance) {
    const Ref<Collider> own = target.GetComponent<Collider>();
    return !own || std::ranges::any_of(objectsToCheck, [&](const SceneObject* other) {
        // The distance runs between positions, not surfaces, and an object exactly at the limit is
        // skipped. The target may itself be in the list.
        if (!other || other == &target || glm::distance(other->Position(), target.Position()) >= distance) {
            return false;
        }
        const Ref<Collider> collider = other->GetComponent<Collider>();
        return collider && Physics::ComputePenetration(own->WorldVolume(), collider->WorldVolume());
    });
}

} // namespace pw::CollisionHelper

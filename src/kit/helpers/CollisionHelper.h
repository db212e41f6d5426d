#pragma once

#include "engine/scene/SceneObject.h"

#include <limits>
#include <span>

/// Tests a place before something is spawned in it.
namespace pw::CollisionHelper {

/// Looks only at objects that stand nearer than the distance. A target without a collider never counts as clear.
bool DoesIntersectWithOtherSpawnedObjects(const SceneObject& target, std::span<const Ref<SceneObject>> objectsToCheck,
                                          float distance = std::numeric_limits<float>::max());

} // namespace pw::CollisionHelper

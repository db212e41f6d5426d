#pragma once

#include "engine/physics/Collider.h"

/// Random places inside shapes.
namespace pw::ColliderExtension {

Vec3 RandomPointInSphere(const SphereCollider& sphere);
Vec3 RandomPointInBounds(const Bounds& bounds);

} // namespace pw::ColliderExtension

#pragma once

#include "engine/physics/Collider.h"

#include <limits>
#include <optional>

namespace pw {

/// Where a cast met a collider.
struct Hit {
    Ref<Collider> collider;
    /// On the collider's surface.
    Vec3 point{0};
    Vec3 normal{0};
    float distance = 0;
};

/// The shortest move that takes one volume out of another.
struct Penetration {
    Vec3 direction{0};
    float distance = 0;
};

/// Questions about the colliders as they stand at this moment. Casts hit triggers too, and ignore any collider that
/// they start inside.
namespace Physics {

inline constexpr float UNLIMITED = std::numeric_limits<float>::infinity();
inline constexpr Vec3 GRAVITY{0, -9.81f, 0};

/// The direction need not be normalised.
std::optional<Hit> Raycast(const Ray& ray, float length = UNLIMITED, LayerMask layers = LayerMask::All());
std::optional<Hit> SphereCast(const Ray& ray, float radius, float length = UNLIMITED,
                              LayerMask layers = LayerMask::All());
/// None when they are apart.
std::optional<Penetration> ComputePenetration(const Volume& moved, const Volume& fixed);

} // namespace Physics
} // namespace pw

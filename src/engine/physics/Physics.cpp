/*
 * Answers casts and overlap questions by handing single pairs of shapes to Bullet, without a
 * Bullet world. SphereCast walks the enabled colliders, and CastAgainst reduces the sphere to a
 * ray against a grown volume, clipped to a short stretch near it. ComputePenetration uses the same
 * BulletVolume conversion for two volumes.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/PhysicsSystem.h"
#include "engine/scene/World.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>
#include <btBulletCollisionCommon.h>

namespace pw {
namespace {

// Slack in metres, within which a cast counts as starting in contact.
constexpr float TOUCHING = 1e-4f;

btVector3 ToBullet(Vec3 v) {
    return {v.x, v.y, v.z};
}

Vec3 FromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}

/// A box whose margin rounds its edges; Bullet's own keeps them sharp for rays.
struct RoundedBox : btBoxShape {
    using btBoxShape::btBoxShape;

    // Pushes the core's corner out along the direction itself, which traces a round surface.
    btVector3 localGetSupportingVertex(const btVector3& direction) const override {
        return localGetSupportingVertexWithoutMargin(direction) +
               ToBullet(Normalized(FromBullet(direction))) * getMargin();
    }
};

/// A volume as Bullet sees it. Positions are taken from a nearby origin, because far down the road floats are coarse.
struct BulletVolume {
    // Bullet takes the margin out of the half extents, so the radius is added to them first. A
    // sphere of radius 0.5 gets halves of 0.5 and a margin of 0.5, which leaves a point as its
    // core.
    BulletVolume(const Volume& volume, Vec3 origin)
        : shape(ToBullet(volume.halfSize + volume.radius)),
          pose({volume.rotation.x, volume.rotation.y, volume.rotation.z, volume.rotation.w},
               ToBullet(volume.center - origin)) {
        shape.setMargin(volume.radius);
    }

    RoundedBox shape;
    btTransform pose;
};

/// The stretch of a ray, as two distances, that lies within a box.
std::optional<Vec2> Clip(const Ray& ray, float length, const Bounds& box) {
    // Narrows the stretch axis by axis: a ray from 0 along x with length 5, against a box from 4
    // to 6, keeps 4 to 5. A ray parallel to an axis cannot be divided there and misses if it
    // starts outside those two faces. An empty stretch is a miss.
    Vec2 stretch(0, length);
    for (int axis = 0; axis < 3; ++axis) {
        const float low = box.min[axis] - ray.origin[axis];
        const float high = box.max[axis] - ray.origin[axis];
        if (ray.direction[axis] != 0) {
            stretch.x = std::max(stretch.x, std::min(low / ray.direction[axis], high / ray.direction[axis]));
            stretch.y = std::min(stretch.y, std::max(low / ray.direction[axis], high / ray.direction[axis]));
        } else if (low > 0 || high < 0) {
            return std::nullopt;
        }
    }
    return stretch.x < stretch.y ? std::optional(stretch) : std::nullopt;
}

/// A sphere meets a volume where its centre meets that volume grown by its radius.
std::optional<Hit> CastAgainst(Collider& collider, const Ray& ray, float radius, float length) {
    const Bounds& bounds = collider.WorldBounds();
    // The margin beyond the radius lets the clipped ray start outside the grown volume, so its
    // surface is crossed and not begun on.
    const float clearance = radius + 0.1f;
    const std::optional<Vec2> stretch = Clip(ray, length, {bounds.min - clearance, bounds.max + clearance});
    // A sphere that already touches or overlaps the collider at its start passes it by.
    if (!stretch || glm::distance(collider.ClosestPoint(ray.origin), ray.origin) <= radius + TOUCHING) {
        return std::nullopt;
    }
    Volume grown = collider.WorldVolume();
    grown.radius += radius;
    BulletVolume target(grown, grown.center);
    // Bullet sees positions relative to the volume's centre; distances along the ray stay the
    // same.
    const Ray local{ray.origin - grown.center, ray.direction};
    const btTransform from(btQuaternion::getIdentity(), ToBullet(local.PointAt(stretch->x)));
    const btTransform to(btQuaternion::getIdentity(), ToBullet(local.PointAt(stretch->y)));
    btCollisionObject object;
    btCollisionWorld::ClosestRayResultCallback result(from.getOrigin(), to.getOrigin());
    btCollisionWorld::rayTestSingle(from, to, &object, &target.shape, target.pose, result);
    if (!result.hasHit()) {
        return std::nullopt;
    }
    // The fraction is of the clipped stretch: 0.25 of the way from 4 to 8 is a distance of 5.
    const float distance = Lerp(stretch->x, stretch->y, result.m_closestHitFraction);
    // The ray finds the sphere's centre, so the contact is the nearest point to it on the collider
    // before it was grown.
    return Hit{collider, collider.ClosestPoint(ray.PointAt(distance)), FromBullet(result.m_hitNormalWorld), distance};
}

} // namespace

std::optional<Hit> Physics::Raycast(const Ray& ray, float length, LayerMask layers) {
    return SphereCast(ray, 0, length, layers);
}

std::optional<Hit> Physics::SphereCast(const Ray& ray, float radius, float length, LayerMask layers) {
    // A unit direction makes distances along the ray metres. One of zero length leads nowhere and
    // hits nothing.
    const Ray unit{ray.origin, Normalized(ray.direction)};
    std::optional<Hit> nearest;
    if (unit.direction == Vec3(0)) {
        return nearest;
    }
    World::Get<PhysicsSystem>().colliders.ForEach([&](Collider& collider) {
        if (layers.Contains(collider.Object().GetLayer())) {
            // Casting no farther than the nearest hit so far means that a new hit can replace it
            // without a comparison.
            if (const auto hit = CastAgainst(collider, unit, radius, nearest ? nearest->distance : length)) {
                nearest = hit;
            }
        }
    });
    return nearest;
}

std::optional<Penetration> Physics::ComputePenetration(const Volume& moved, const Volume& fixed) {
    // Both volumes are placed relative to the fixed one, which keeps the numbers small.
    const BulletVolume first(moved, fixed.center);
    const BulletVolume second(fixed, fixed.center);
    btVoronoiSimplexSolver simplex;
    btGjkEpaPenetrationDepthSolver depth;
    btGjkPairDetector::ClosestPointInput input;
    input.m_transformA = first.pose;
    input.m_transformB = second.pose;
    btPointCollector contact;
    btGjkPairDetector(&first.shape, &second.shape, &simplex, &depth).getClosestPoints(input, contact, nullptr);
    // Bullet gives overlap as a negative distance, so zero, a bare touch, is no penetration.
    if (!contact.m_hasResult || contact.m_distance >= 0) {
        return std::nullopt;
    }
    // The normal points from the fixed volume towards the moved one; shifting the latter along it
    // by the depth parts them. A distance of -0.2 gives a depth of 0.2.
    return Penetration{FromBullet(contact.m_normalOnBInWorld), -contact.m_distance};
}

} // namespace pw

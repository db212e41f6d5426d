/*
 * Computes world volumes from an object's transform and a collider's own size, and caches them
 * until either changes. WorldVolume does the refresh for both the volume and its bounds, and the
 * setters merely mark the cache stale. Enabled colliders stand in the physics system's list.
 */
#include "engine/physics/Collider.h"

#include "engine/fields/Fields.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/scene/World.h"

namespace pw {

PW_REGISTER(BoxCollider);
PW_REGISTER(SphereCollider);

Vec3 Volume::ClosestPoint(Vec3 point) const {
    // The conjugate undoes a unit rotation. What sticks out of the core is cut to the radius: for
    // a sphere of radius 1 and a point 3 away, 3 - 1 = 2 is taken off, leaving 1. Points inside
    // lose nothing.
    const Vec3 local = glm::conjugate(rotation) * (point - center);
    const Vec3 outside = local - glm::clamp(local, -halfSize, halfSize);
    return point - rotation * (outside - ClampMagnitude(outside, radius));
}

Bounds Volume::WorldBounds() const {
    const Vec3 reach = Bounds{-halfSize, halfSize}.Transformed(glm::mat4_cast(rotation)).max + radius;
    return {center - reach, center + reach};
}

void Collider::Describe(Fields<Collider>& fields) {
    fields.Add("center", &Collider::m_center);
    fields.Add("isTrigger", &Collider::m_isTrigger);
    fields.Add("contactLayers", &Collider::m_contactLayers);
}

const Volume& Collider::WorldVolume() const {
    // The exchange stores the new revision while comparing the old. Zero marks the cache stale,
    // which works as long as the object's revision is not itself zero.
    if (const std::uint32_t revision = Object().Revision(); std::exchange(m_revision, revision) != revision) {
        // Also resets half size and radius, of which Measure sets just one.
        m_volume = {Object().TransformPoint(m_center), Object().Rotation()};
        Measure(m_volume, Object().WorldScale());
        m_bounds = m_volume.WorldBounds();
    }
    return m_volume;
}

const Bounds& Collider::WorldBounds() const {
    // Called for its refresh of the bounds.
    WorldVolume();
    return m_bounds;
}

void Collider::RenewContacts() {
    World::Get<PhysicsSystem>().Renew(*this);
}

void Collider::OnEnable() {
    ++m_enables;
    World::Get<PhysicsSystem>().colliders.Add(*this);
}

void Collider::OnDisable() {
    World::Get<PhysicsSystem>().colliders.Remove(*this);
}

void BoxCollider::Describe(Fields<BoxCollider>& fields) {
    fields.Inherit<Collider>();
    fields.Add("size", &BoxCollider::m_size);
}

void BoxCollider::SetSize(Vec3 size) {
    m_size = size;
    OnFieldsChanged();
}

void BoxCollider::Measure(Volume& volume, Vec3 scale) const {
    // A negative size would turn round the limits that ClosestPoint clamps to.
    volume.halfSize = glm::abs(m_size) * scale / 2.0f;
}

void SphereCollider::Describe(Fields<SphereCollider>& fields) {
    fields.Inherit<Collider>();
    fields.Add("radius", &SphereCollider::m_radius);
}

void SphereCollider::SetRadius(float radius) {
    m_radius = radius;
    OnFieldsChanged();
}

void SphereCollider::Measure(Volume& volume, Vec3 scale) const {
    // The largest axis keeps it a sphere: radius 0.5 at scale (1,2,3) gives 1.5.
    volume.radius = m_radius * std::max({scale.x, scale.y, scale.z});
}

} // namespace pw

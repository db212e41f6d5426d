#pragma once

#include "base/math/Geometry.h"
#include "engine/scene/Component.h"

namespace pw {

/// A convex volume in the world, as a core with a radius around it: a box has no radius, and a sphere no core.
struct Volume {
    Vec3 ClosestPoint(Vec3 point) const;
    Bounds WorldBounds() const;

    Vec3 center{0};
    Quat rotation = NO_ROTATION;
    Vec3 halfSize{0};
    float radius = 0;
};

/// A shape that casts can hit. Nothing is pushed around: where a trigger overlaps another collider, the components of
/// both objects are told, once for each contact. Colliders of one object and its descendants ignore each other. A
/// collider that is enabled where it overlaps another has a new contact, even when it was only off for a moment.
class Collider : public Component {
public:
    static void Describe(Fields<Collider>& fields);

    bool IsTrigger() const { return m_isTrigger; }
    void SetTrigger(bool isTrigger) { m_isTrigger = isTrigger; }
    /// Whether this collider has contacts with those on a layer.
    bool Touches(Layer layer) const { return m_contactLayers.Contains(layer); }
    Vec3 Center() const { return m_center; }

    const Volume& WorldVolume() const;
    const Bounds& WorldBounds() const;
    /// A point inside gives itself.
    Vec3 ClosestPoint(Vec3 point) const { return WorldVolume().ClosestPoint(point); }

    /// At the next physics step, tells this collider's side again of each contact that it has then, as if it had just
    /// begun: for components that start to care about what they already touch.
    void RenewContacts();

    void OnFieldsChanged() override { m_revision = 0; }

protected:
    /// Sets the volume's size, for an object of this scale.
    virtual void Measure(Volume& volume, Vec3 scale) const = 0;

private:
    friend class PhysicsSystem;

    void OnEnable() override;
    void OnDisable() override;

    Vec3 m_center{0};
    bool m_isTrigger = false;
    LayerMask m_contactLayers = LayerMask::All();

    /// Counts its enables, which tell a contact of this time on from one of the time before.
    std::uint32_t m_enables = 0;
    mutable std::uint32_t m_revision = 0;
    mutable Volume m_volume;
    mutable Bounds m_bounds;
};

class BoxCollider : public Collider {
public:
    static void Describe(Fields<BoxCollider>& fields);

    Vec3 Size() const { return m_size; }
    void SetSize(Vec3 size);

private:
    void Measure(Volume& volume, Vec3 scale) const override;

    Vec3 m_size{1};
};

class SphereCollider : public Collider {
public:
    static void Describe(Fields<SphereCollider>& fields);

    float Radius() const { return m_radius; }
    void SetRadius(float radius);

private:
    void Measure(Volume& volume, Vec3 scale) const override;

    float m_radius = 0.5f;
};

} // namespace pw

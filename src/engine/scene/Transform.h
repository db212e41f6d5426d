#pragma once

#include "base/Ref.h"
#include "base/math/Math.h"

#include <cstdint>
#include <vector>

namespace pw {

class SceneObject;

/// Where a scene object stands, relative to its parent and in the world. World values are computed on demand.
class Transform {
public:
    Vec3 LocalPosition() const { return m_localPosition; }
    Quat LocalRotation() const { return m_localRotation; }
    Vec3 LocalEulerAngles() const { return ToEuler(m_localRotation); }
    Vec3 LocalScale() const { return m_localScale; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(Euler(degrees)); }
    void SetLocalScale(Vec3 scale);

    Vec3 Position() const { return Vec3(LocalToWorld()[3]); }
    Quat Rotation() const;
    Vec3 EulerAngles() const { return ToEuler(Rotation()); }
    /// The scale in the world, ignoring any skew and sign.
    Vec3 WorldScale() const;
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetEulerAngles(Vec3 degrees) { SetRotation(Euler(degrees)); }

    Vec3 Right() const { return Rotation() * Axis::RIGHT; }
    Vec3 Up() const { return Rotation() * Axis::UP; }
    Vec3 Forward() const { return Rotation() * Axis::FORWARD; }

    /// Moves along the world's axes.
    void Move(Vec3 offset) { SetPosition(Position() + offset); }
    /// Moves along its own axes.
    void Translate(Vec3 offset) { Move(Rotation() * offset); }
    /// Turns about its own axes.
    void Rotate(Vec3 degrees) { SetLocalRotation(glm::normalize(m_localRotation * Euler(degrees))); }
    void LookAt(Vec3 point, Vec3 up = Axis::UP);

    Vec3 TransformPoint(Vec3 local) const { return Vec3(LocalToWorld() * Vec4(local, 1)); }
    Vec3 TransformDirection(Vec3 local) const { return Rotation() * local; }
    /// An axis that is scaled to nothing gives 0.
    Vec3 InverseTransformPoint(Vec3 world) const;
    Vec3 InverseTransformDirection(Vec3 world) const { return glm::conjugate(Rotation()) * world; }

    const Mat4& LocalToWorld() const {
        if (m_stale) {
            Refresh();
        }
        return m_localToWorld;
    }

    /// Differs from an earlier reading when this object or an ancestor has moved since.
    std::uint32_t Revision() const {
        LocalToWorld();
        return m_revision;
    }

protected:
    Transform() = default;
    ~Transform() = default;

    void MarkStale();

    SceneObject* m_parent = nullptr;
    std::vector<SceneObject*> m_children;

private:
    void Refresh() const;

    Vec3 m_localPosition{0};
    Quat m_localRotation = NO_ROTATION;
    Vec3 m_localScale{1};

    // When an object is stale, so are all of its descendants.
    mutable bool m_stale = true;
    mutable std::uint32_t m_revision = 0;
    mutable Mat4 m_localToWorld;
};

} // namespace pw

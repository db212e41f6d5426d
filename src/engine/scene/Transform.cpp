/*
 * Keeps local position, rotation and scale as the truth and derives the world matrix from them
 * when it is asked for. A setter that changes a value marks the object and its descendants stale,
 * and the next LocalToWorld calls Refresh, which brings the ancestors up to date first.
 */
#include "engine/scene/Transform.h"

#include "engine/scene/SceneObject.h"

namespace pw {

void Transform::SetLocalPosition(Vec3 position) {
    if (std::exchange(m_localPosition, position) != position) {
        MarkStale();
    }
}

void Transform::SetLocalRotation(Quat rotation) {
    if (std::exchange(m_localRotation, rotation) != rotation) {
        MarkStale();
    }
}

void Transform::SetLocalScale(Vec3 scale) {
    if (std::exchange(m_localScale, scale) != scale) {
        MarkStale();
    }
}

Quat Transform::Rotation() const {
    // Multiplies the rotations up the chain instead of reading the matrix, whose axes also carry
    // scale.
    return m_parent ? m_parent->Rotation() * m_localRotation : m_localRotation;
}

Vec3 Transform::WorldScale() const {
    const Mat4& m = LocalToWorld();
    return {glm::length(m[0]), glm::length(m[1]), glm::length(m[2])};
}

void Transform::SetPosition(Vec3 position) {
    SetLocalPosition(m_parent ? m_parent->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(Quat rotation) {
    SetLocalRotation(m_parent ? glm::conjugate(m_parent->Rotation()) * rotation : rotation);
}

void Transform::LookAt(Vec3 point, Vec3 up) {
    if (point != Position()) {
        SetRotation(LookRotation(point - Position(), up));
    }
}

// Undoes the transforms from the root down, each in the order position, rotation, scale. With
// position x = 1, scale 2 and no rotation or parent, a world x of 5 gives (5 - 1) / 2 = 2.
Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    const Vec3 inParent = m_parent ? m_parent->InverseTransformPoint(world) : world;
    Vec3 local = glm::conjugate(m_localRotation) * (inParent - m_localPosition);
    for (int axis = 0; axis < 3; ++axis) {
        local[axis] = m_localScale[axis] != 0 ? local[axis] / m_localScale[axis] : 0;
    }
    return local;
}

void Transform::MarkStale() {
    // Stopping at an object that is already stale is right only because its descendants are stale
    // too.
    if (!std::exchange(m_stale, true)) {
        for (Transform* child : m_children) {
            child->MarkStale();
        }
    }
}

void Transform::Refresh() const {
    const glm::mat3 axes = glm::mat3_cast(m_localRotation);
    const Mat4 local(Vec4(axes[0] * m_localScale.x, 0), Vec4(axes[1] * m_localScale.y, 0),
                     Vec4(axes[2] * m_localScale.z, 0), Vec4(m_localPosition, 1));
    m_localToWorld = m_parent ? m_parent->LocalToWorld() * local : local;
    m_stale = false;
    ++m_revision;
}

} // namespace pw

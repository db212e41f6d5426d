#pragma once

#include "engine/scene/Component.h"

namespace pw {

/// Moves its object by the forces on it. It collides with nothing.
class Rigidbody : public Component {
public:
    static void Describe(Fields<Rigidbody>& fields);

    /// Acts during the next physics step.
    void AddForce(Vec3 force) { m_force += force; }
    /// Takes effect in the next physics step.
    void MovePosition(Vec3 position) { m_destination = position; }

    Vec3 Velocity() const { return m_velocity; }
    void SetVelocity(Vec3 velocity) { m_velocity = velocity; }

private:
    friend class PhysicsSystem;

    void OnEnable() override;
    void OnDisable() override;
    void Integrate(float seconds);

    float m_mass = 1;
    float m_drag = 0;
    bool m_useGravity = false;
    bool m_isKinematic = false; // it then ignores forces and velocity

    Vec3 m_velocity{0};
    Vec3 m_force{0};
    std::optional<Vec3> m_destination;
};

} // namespace pw

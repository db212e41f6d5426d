/*
 * Keeps a body in the physics system's roster while it is enabled, and moves its object once for
 * each step.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/fields/Fields.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/scene/World.h"

namespace pw {

PW_REGISTER(Rigidbody);

void Rigidbody::Describe(Fields<Rigidbody>& fields) {
    fields.Add("mass", &Rigidbody::m_mass);
    fields.Add("drag", &Rigidbody::m_drag);
    fields.Add("useGravity", &Rigidbody::m_useGravity);
    fields.Add("isKinematic", &Rigidbody::m_isKinematic);
}

void Rigidbody::OnEnable() {
    World::Get<PhysicsSystem>().bodies.Add(*this);
}

void Rigidbody::OnDisable() {
    World::Get<PhysicsSystem>().bodies.Remove(*this);
}

void Rigidbody::Integrate(float seconds) {
    // The force is taken even from a kinematic body, so that it does not pile up until the body is
    // freed.
    const Vec3 acceleration = std::exchange(m_force, Vec3(0)) / m_mass + (m_useGravity ? Physics::GRAVITY : Vec3(0));
    if (const std::optional<Vec3> destination = std::exchange(m_destination, std::nullopt)) {
        Object().SetPosition(*destination);
    }
    if (m_isKinematic) {
        return;
    }
    // The new velocity already drives this step's move. With a drag of 0.5 and 0.02 seconds, 0.99
    // of it remains; the clamp stops strong drag from reversing it.
    m_velocity = (m_velocity + acceleration * seconds) * Clamp01(1 - m_drag * seconds);
    Object().Move(m_velocity * seconds);
}

} // namespace pw

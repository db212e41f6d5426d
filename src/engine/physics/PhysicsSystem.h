#pragma once

#include "engine/physics/Collider.h"
#include "engine/scene/Roster.h"
#include "engine/scene/System.h"

namespace pw {

class Rigidbody;

/// Moves the bodies and tracks the contacts, once for each physics step. Internal to the engine.
class PhysicsSystem final : public System {
public:
    void Run(Phase phase) override;

    Roster<Collider> colliders;
    Roster<Rigidbody> bodies;

private:
    struct Contact {
        bool operator==(const Contact& other) const;

        Ref<Collider> first;
        Ref<Collider> second;
    };

    void FindContacts();

    std::vector<std::pair<Collider*, Bounds>> m_candidates;
    std::vector<Contact> m_contacts;
    std::vector<Contact> m_earlierContacts;
};

} // namespace pw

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
    /// See Collider::RenewContacts.
    void Renew(Collider& collider) { m_renewals.emplace_back(&collider); }

    Roster<Collider> colliders;
    Roster<Rigidbody> bodies;

private:
    struct Contact {
        bool operator==(const Contact& other) const;

        /// Whether both colliders are still on since the contact began.
        bool IsCurrent() const;

        Ref<Collider> first;
        Ref<Collider> second;
        std::uint32_t firstEnables = 0;
        std::uint32_t secondEnables = 0;
    };

    void FindContacts();
    void RetellRenewed();

    std::vector<std::pair<Collider*, Bounds>> m_candidates;
    std::vector<Contact> m_contacts;
    std::vector<Contact> m_earlierContacts;
    std::vector<Ref<Collider>> m_renewals;
};

} // namespace pw

/*
 * Once for each physics step, moves the bodies, then rebuilds the list of touching pairs and
 * compares it with the previous step's list; the differences become enter and exit messages. A
 * contact carries the `m_enables` value of both colliders, so a pair whose collider has since been
 * enabled anew counts as a different contact. The bodies must move before the contacts are sought,
 * and renewals are answered last, as they need both lists.
 */
#include "engine/physics/PhysicsSystem.h"

#include "base/Lists.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Time.h"

namespace pw {
namespace {

// At least one of the two must be a trigger, each must accept the other's layer, and neither
// object may be a child of the other. The exact volume test comes last, so that the cheaper ones
// can spare it.
bool AreInContact(const Collider& a, const Collider& b) {
    const SceneObject& first = a.Object();
    const SceneObject& second = b.Object();
    return (a.IsTrigger() || b.IsTrigger()) && a.Touches(second.GetLayer()) && b.Touches(first.GetLayer()) &&
           !first.IsChildOf(second) && !second.IsChildOf(first) &&
           Physics::ComputePenetration(a.WorldVolume(), b.WorldVolume());
}

/// The object of the body that carries a collider is told as well.
void Notify(Collider& own, Collider& other, bool entered) {
    const Ref<Rigidbody> body = own.GetComponentInParent<Rigidbody>();
    Lifecycle::SendTrigger(own.Object(), other, entered);
    // A body on the collider's own object is skipped, or that object would be told twice.
    if (body && &body->Object() != &own.Object()) {
        Lifecycle::SendTrigger(body->Object(), other, entered);
    }
}

/// A contact that ends because a collider was switched off or destroyed ends silently.
void NotifyBoth(Collider* first, Collider* second, bool entered) {
    if (first && second && first->IsActiveAndEnabled() && second->IsActiveAndEnabled()) {
        Notify(*first, *second, entered);
        Notify(*second, *first, entered);
    }
}

} // namespace

// A pair has no order: {A, B, 1, 2} equals {B, A, 2, 1}. The counts are swapped along with the
// colliders.
bool PhysicsSystem::Contact::operator==(const Contact& other) const {
    return (first == other.first && second == other.second && firstEnables == other.firstEnables &&
            secondEnables == other.secondEnables) ||
           (first == other.second && second == other.first && firstEnables == other.secondEnables &&
            secondEnables == other.firstEnables);
}

bool PhysicsSystem::Contact::IsCurrent() const {
    return first && second && first->m_enables == firstEnables && second->m_enables == secondEnables;
}

void PhysicsSystem::Run(Phase phase) {
    if (phase != Phase::PHYSICS) {
        return;
    }
    bodies.ForEach([](Rigidbody& body) { body.Integrate(Time::DeltaTime()); });
    // Reuses the storage of both lists. Until FindContacts clears it, `m_contacts` holds pairs
    // from two steps ago.
    std::swap(m_contacts, m_earlierContacts);
    FindContacts();
    for (const Contact& contact : m_earlierContacts) {
        if (contact.IsCurrent() && !Lists::Contains(m_contacts, contact)) {
            NotifyBoth(contact.first, contact.second, false);
        }
    }
    for (const Contact& contact : m_contacts) {
        if (!Lists::Contains(m_earlierContacts, contact)) {
            NotifyBoth(contact.first, contact.second, true);
        }
    }
    RetellRenewed();
}

/// Contacts that began in this step have been told already.
void PhysicsSystem::RetellRenewed() {
    // Emptying the member first means that a Renew during this loop goes into a fresh list for the
    // next step, and does not grow the one being walked.
    for (const Ref<Collider>& renewed : std::exchange(m_renewals, {})) {
        for (const Contact& contact : m_contacts) {
            const Ref<Collider>& other = contact.first == renewed ? contact.second : contact.first;
            if (renewed && (contact.first == renewed || contact.second == renewed) && other &&
                renewed->IsActiveAndEnabled() && other->IsActiveAndEnabled() &&
                Lists::Contains(m_earlierContacts, contact)) {
                Notify(*renewed, *other, true);
            }
        }
    }
}

// Compares each collider with those before it, so four colliders give six pairs and none is tested
// twice. The stored bounds rule out distant pairs before the costlier test.
void PhysicsSystem::FindContacts() {
    m_contacts.clear();
    m_candidates.clear();
    colliders.ForEach([&](Collider& collider) {
        const Bounds& bounds = collider.WorldBounds();
        for (const auto& [other, otherBounds] : m_candidates) {
            if (bounds.Intersects(otherBounds) && AreInContact(*other, collider)) {
                m_contacts.push_back({other, &collider, other->m_enables, collider.m_enables});
            }
        }
        // Added only after the inner loop, so that a collider never meets itself.
        m_candidates.emplace_back(&collider, bounds);
    });
}

} // namespace pw

/*
 * Adds up the leader's velocity, a pull towards the leader and a push away from the other members,
 * and hands the sum, held to the flock's top speed, to the registered mover. Until there is a
 * mover, an update does nothing. SetFlockLead keeps the agent's leader and the leader's list of
 * agents in step.
 */
#include "kit/flock/FlockAgent.h"

#include "base/math/Random.h"
#include "engine/fields/Fields.h"
#include "kit/flock/FlockLead.h"
#include "kit/helpers/MathHelper.h"

namespace pw {

PW_REGISTER(FlockAgent);

void FlockAgent::Describe(Fields<FlockAgent>& fields) {
    fields.Add("minPersonalSpaceWeighting", &FlockAgent::m_minPersonalSpaceWeighting);
    fields.Add("maxPersonalSpaceWeighting", &FlockAgent::m_maxPersonalSpaceWeighting);
    fields.Add("canMove", &FlockAgent::m_canMove);
}

void FlockAgent::OnStart() {
    // A random share of the push for each agent, between 0.8 and 1.25 by default, so that they do
    // not all keep the same distance.
    m_personalSpaceWeighting = Lerp(m_minPersonalSpaceWeighting, m_maxPersonalSpaceWeighting, Random::Value());
}

void FlockAgent::OnUpdate() {
    if (!m_flockableAgent) {
        return;
    }
    // Without a leader or leave to move, a zero is still sent, so that a mover that holds its last
    // velocity comes to rest.
    const bool isFollowing = m_canMove && m_flockLead;
    m_flockableAgent->SetVelocity(
        isFollowing ? MathHelper::LimitMagnitude(CalculateFlockVelocity(), m_flockLead->MaxVelocity()) : Vec3(0));
}

void FlockAgent::SetFlockLead(Ref<FlockLead> flockLead) {
    // Leaves the old flock first, or the agent would stay in its list and go on pushing its
    // members. Setting the same leader again therefore lists the agent once, not twice.
    if (m_flockLead) {
        m_flockLead->RemoveAgent(*this);
    }
    m_flockLead = flockLead;
    if (m_flockLead) {
        m_flockLead->RegisterFlockAgent(*this);
    }
}

Vec3 FlockAgent::CalculateFlockVelocity() const {
    constexpr float DRIFTING_REPULSION = 0.05f;
    const FlockLead& flock = *m_flockLead;
    const bool isDrifting = m_followMode == FollowMode::DONT_MOVE_TOWARDS_LEADER;
    // A drifting agent loses the pull altogether and keeps a twentieth of the push: with a
    // weighting of 2, that is 0.1.
    const float repulsionWeighting = flock.RepulsionWeighting() * (isDrifting ? DRIFTING_REPULSION : 1);
    return flock.GetLeadVelocity() * flock.VelocityMatchWeighting() +
           (isDrifting ? Vec3(0) : Attraction()) * flock.AttractionWeighting() +
           flock.CumulativeRepulsiveForce(*this) * repulsionWeighting * m_personalSpaceWeighting;
}

Vec3 FlockAgent::Attraction() const {
    Vec3 offset = m_flockLead->GetLeadTransform().Position() - Object().Position();
    // Height is dropped, so a leader on higher ground does not lift the agent or count as farther
    // away.
    offset.y = 0;
    // The strength is keyed from 0 at the least attraction range to 1 at the greatest, before the
    // flock's weighting.
    return Normalized(offset) * MathHelper::KeyInterpolate(glm::length(offset), m_flockLead->MinAttractionRange(),
                                                           m_flockLead->MaxAttractionRange(), 0, 1);
}

} // namespace pw

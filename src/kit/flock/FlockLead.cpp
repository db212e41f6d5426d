/*
 * Keeps the list of a flock's members and works out from their positions how hard the others push
 * an agent, which one is nearest and where the middle lies. Agents join and leave through
 * FlockAgent::SetFlockLead, and read the forces and the tuning when they work out their velocity.
 * Queries that may alter the list first drop destroyed agents, while the const one steps over
 * them.
 */
#include "kit/flock/FlockLead.h"

#include "engine/fields/Fields.h"
#include "kit/flock/FlockAgent.h"

#include <limits>

namespace pw {

PW_REGISTER(FlockLead);

void FlockLead::Describe(Fields<FlockLead>& fields) {
    fields.Add("repulsiveRange", &FlockLead::m_repulsiveRange);
    fields.Add("minAttractionRange", &FlockLead::m_minAttractionRange);
    fields.Add("maxAttractionRange", &FlockLead::m_maxAttractionRange);
    fields.Add("repulsionWeighting", &FlockLead::m_repulsionWeighting);
    fields.Add("velocityMatchWeighting", &FlockLead::m_velocityMatchWeighting);
    fields.Add("attractionWeighting", &FlockLead::m_attractionWeighting);
    fields.Add("maxVelocity", &FlockLead::m_maxVelocity);
}

// Clears out destroyed agents before handing over the list itself, not a copy, so SizeOfFlock
// counts only those that are left.
const std::vector<Ref<FlockAgent>>& FlockLead::Agents() {
    std::erase(m_flockAgentPawns, nullptr);
    return m_flockAgentPawns;
}

// Does not look for duplicates: an agent listed twice would push twice. The caller has to take it
// out first.
int FlockLead::RegisterFlockAgent(FlockAgent& agent) {
    m_flockAgentPawns.emplace_back(agent);
    return SizeOfFlock();
}

void FlockLead::RemoveAgent(const FlockAgent& agentToRemove) {
    // Compares addresses, and an agent that is not listed changes nothing.
    const auto found = std::ranges::find(m_flockAgentPawns, &agentToRemove, &Ref<FlockAgent>::Get);
    if (found != m_flockAgentPawns.end()) {
        m_flockAgentPawns.erase(found);
    }
}

Vec3 FlockLead::CumulativeRepulsiveForce(const FlockAgent& fromAgent) const {
    // At this distance the push has sunk to a tenth, whatever the range: 1.5 / 15 = 0.1 by
    // default.
    const float reach = 10 * m_repulsiveRange;
    const Vec2 from = fromAgent.GroundPosition();
    Vec2 sum(0);
    for (const FlockAgent* other : m_flockAgentPawns) {
        const Vec2 away = other ? from - other->GroundPosition() : Vec2(0);
        // Dividing by the square both normalises and weighs, and saves a root for each pair.
        if (const float squared = glm::dot(away, away); squared > 1e-10f && squared < reach * reach) {
            // With the default range, an agent 3 metres away gives 1.5 / 9 times an offset of
            // length 3, a push of 0.5, and one 6 metres away gives 0.25. The agent itself is in
            // the list too, but its zero offset has failed the test above.
            sum += away * RepulsiveForce(squared);
        }
    }
    return {sum.x, 0, sum.y};
}

Ref<FlockAgent> FlockLead::GetClosestAgent(const FlockAgent& fromTarget) {
    return GetClosestAgentThatCanDoSomething(
        fromTarget, [](FlockAgent&) { return true; }, std::numeric_limits<float>::max());
}

Ref<FlockAgent> FlockLead::GetClosestAgentThatCanDoSomething(const FlockAgent& fromAgent,
                                                             const CanAgentDoSomething& canDoDelegate, float radius) {
    Ref<FlockAgent> closest;
    // Shrinks with each nearer agent. The comparison is strict, so of two equally near agents the
    // one listed first is kept.
    float least = radius;
    for (FlockAgent* agent : std::vector(Agents())) { // the question may change the flock
        // The copy was cleared of destroyed agents, but the question put to one agent may destroy
        // another that is still to come.
        if (!agent || agent == &fromAgent || !canDoDelegate(*agent)) {
            continue;
        }
        const Vec2 offset = agent->GroundPosition() - fromAgent.GroundPosition();
        if (const float squared = glm::dot(offset, offset); squared < least) {
            least = squared;
            closest = agent;
        }
    }
    return closest;
}

Vec3 FlockLead::GetCentrePosition() {
    // This object counts as one more member, hence the + 1 below, which also keeps an empty flock
    // from dividing by zero. With the lead at x = 0 and agents at 3 and 6, the centre is 9 / 3 =
    // 3.
    Vec3 sum = Object().Position();
    for (const FlockAgent* agent : Agents()) {
        sum += agent->Object().Position();
    }
    return sum / static_cast<float>(SizeOfFlock() + 1);
}

} // namespace pw

#pragma once

#include "engine/scene/Component.h"

#include <functional>
#include <vector>

namespace pw {

class FlockAgent;

/// Whatever really moves a flock's leader.
class IFlockLead {
public:
    virtual ~IFlockLead() = default;
    virtual Vec3 GetVelocity() const = 0;
    virtual const Transform& GetTransform() const = 0;
};

/// The tuning and the members of a flock. It measures distances on the ground, and forgets agents that are destroyed.
class FlockLead : public Component {
public:
    using CanAgentDoSomething = std::function<bool(FlockAgent&)>;

    static void Describe(Fields<FlockLead>& fields);

    void RegisterFlockable(Ref<IFlockLead> flockable) { m_flockLead = flockable; }
    Vec3 GetLeadVelocity() const { return m_flockLead->GetVelocity(); }
    const Transform& GetLeadTransform() const { return m_flockLead->GetTransform(); }

    /// Returns the new size.
    int RegisterFlockAgent(FlockAgent& agent);
    void RemoveAgent(const FlockAgent& agentToRemove);
    void ClearAgentList() { m_flockAgentPawns.clear(); }
    int SizeOfFlock() { return static_cast<int>(Agents().size()); }

    float RepulsiveForce(float distance) const { return m_repulsiveRange / distance; }
    /// An agent on the very same spot has no side to push from, and adds nothing.
    Vec3 CumulativeRepulsiveForce(const FlockAgent& fromAgent) const;
    Ref<FlockAgent> GetClosestAgent(const FlockAgent& fromTarget);
    /// The radius is held against squared distances: 4 reaches 2 metres.
    Ref<FlockAgent> GetClosestAgentThatCanDoSomething(const FlockAgent& fromAgent,
                                                      const CanAgentDoSomething& canDoDelegate, float radius);
    /// Of the agents and this object together.
    Vec3 GetCentrePosition();

    float MinAttractionRange() const { return m_minAttractionRange; }
    float MaxAttractionRange() const { return m_maxAttractionRange; }
    float RepulsionWeighting() const { return m_repulsionWeighting; }
    float VelocityMatchWeighting() const { return m_velocityMatchWeighting; }
    float AttractionWeighting() const { return m_attractionWeighting; }
    float MaxVelocity() const { return m_maxVelocity; }

private:
    const std::vector<Ref<FlockAgent>>& Agents();

    float m_repulsiveRange = 1.5f; // agents push each other within ten times this
    float m_minAttractionRange = 2;
    float m_maxAttractionRange = 8;
    float m_repulsionWeighting = 2;
    float m_velocityMatchWeighting = 0.5f;
    float m_attractionWeighting = 46.8f;
    float m_maxVelocity = 10;

    std::vector<Ref<FlockAgent>> m_flockAgentPawns;
    Ref<IFlockLead> m_flockLead;
};

} // namespace pw

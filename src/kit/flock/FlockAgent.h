#pragma once

#include "engine/scene/Component.h"

namespace pw {

class FlockLead;

/// Whatever really moves a member of a flock.
class IFlockableAgent {
public:
    virtual ~IFlockableAgent() = default;
    virtual void SetVelocity(Vec3 velocity) = 0;
    virtual Vec3 GetCurrentVelocity() const = 0;
};

/// A member of a flock. Each frame it tells its mover how to keep pace with the leader, close in on it and stay clear
/// of the others.
class FlockAgent : public Component {
public:
    enum class FollowMode { NORMAL, DONT_MOVE_TOWARDS_LEADER };

    static void Describe(Fields<FlockAgent>& fields);

    void SetFlockLead(Ref<FlockLead> flockLead);
    void RemoveFlockLead() { SetFlockLead(nullptr); }
    void RegisterFlockableAgent(Ref<IFlockableAgent> agent) { m_flockableAgent = agent; }
    void SetCanMove(bool canMove) { m_canMove = canMove; }
    void SetFollowMode(FollowMode followMode) { m_followMode = followMode; }

    /// Before the flock's speed limit.
    Vec3 CalculateFlockVelocity() const;
    /// Its x and z in the world.
    Vec2 GroundPosition() const {
        const Vec3 position = Object().Position();
        return {position.x, position.z};
    }

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override { RemoveFlockLead(); }

    Vec3 Attraction() const;

    float m_minPersonalSpaceWeighting = 0.8f;
    float m_maxPersonalSpaceWeighting = 1.25f;
    bool m_canMove = true;

    float m_personalSpaceWeighting = 1;
    Ref<FlockLead> m_flockLead;
    Ref<IFlockableAgent> m_flockableAgent;
    FollowMode m_followMode = FollowMode::NORMAL;
};

} // namespace pw

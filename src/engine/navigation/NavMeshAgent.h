#pragma once

#include "engine/scene/Component.h"

#include <optional>
#include <vector>

namespace pw {

/// Drives its object over the navigation mesh to a destination, around other agents, and turns it gradually to the way
/// that it goes. It moves once a frame, after the updates; agents move in the order in which they were enabled, so the
/// same game gives the same moves. An object moved by other code is taken up where it was put.
class NavMeshAgent : public Component {
public:
    static void Describe(Fields<NavMeshAgent>& fields);

    /// Sought from the next move on. A disabled agent keeps it, and heads there once enabled.
    void SetDestination(Vec3 destination);
    std::optional<Vec3> Destination() const { return m_destination; }

    /// Metres each second.
    float Speed() const { return m_speed; }
    void SetSpeed(float speed);
    /// As it moved in the last frame.
    Vec3 Velocity() const { return m_velocity; }
    /// From when a way to the destination is found until the agent arrives, or the way is lost.
    bool HasPath() const { return m_hasPath; }
    /// The turning points of the way ahead: where the agent is, each corner, and the end. Empty without a path.
    std::vector<Vec3> PathCorners() const;

private:
    friend class NavigationSystem;

    void OnEnable() override;
    void OnDisable() override;

    /// Before the crowd moves: joins it, and passes on what has changed.
    void Prepare();
    /// After the crowd has moved: takes up the new position and turns.
    void Follow(float seconds);
    bool Join();
    void Leave();
    void RequestDestination();
    void PassParameters() const;

    float m_speed = 3.5f;
    float m_angularSpeed = 120; // degrees each second
    float m_acceleration = 8;
    float m_radius = 0.5f;
    float m_height = 2;
    float m_stoppingDistance = 0;
    float m_baseOffset = 0; // the object stands this far above the mesh

    std::optional<Vec3> m_destination;
    bool m_isDestinationDue = false;
    bool m_hasPath = false;
    bool m_hasWarned = false;
    Vec3 m_velocity{0};
    /// Its place in the crowd of the mesh of that revision.
    int m_crowdIndex = -1;
    std::uint64_t m_meshRevision = 0;
    Vec3 m_placed{0};
};

} // namespace pw

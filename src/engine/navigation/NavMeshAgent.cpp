/*
 * Ties a scene object to an agent in the Detour crowd that NavigationSystem holds. Prepare joins
 * the crowd where needed and hands over a waiting destination, and Follow copies the agent's
 * position and velocity back and turns the object. The crowd index means something only while
 * m_meshRevision matches the system's, since a new mesh brings a new crowd.
 */
#include "engine/navigation/NavMeshAgent.h"

#include "base/Log.h"
#include "engine/fields/Fields.h"
#include "engine/navigation/NavigationSystem.h"

#include <DetourCrowd.h>

namespace pw {
namespace {

constexpr int MOST_CORNERS = 256;
/// Closer than this to the end of its way, in radii, an agent has arrived.
constexpr float ARRIVED = 0.1f;
/// Moved further than this by other code since the last move, an agent is put where it now is.
constexpr float TAKEN_AWAY = 1e-3f;

} // namespace

PW_REGISTER(NavMeshAgent);

void NavMeshAgent::Describe(Fields<NavMeshAgent>& fields) {
    fields.Add("speed", &NavMeshAgent::m_speed);
    fields.Add("angularSpeed", &NavMeshAgent::m_angularSpeed);
    fields.Add("acceleration", &NavMeshAgent::m_acceleration);
    fields.Add("radius", &NavMeshAgent::m_radius);
    fields.Add("height", &NavMeshAgent::m_height);
    fields.Add("stoppingDistance", &NavMeshAgent::m_stoppingDistance);
    fields.Add("baseOffset", &NavMeshAgent::m_baseOffset);
}

void NavMeshAgent::OnEnable() {
    NavigationSystem::Get().agents.Add(*this);
    // A destination outlives being disabled, so it is asked for again.
    m_isDestinationDue = m_destination.has_value();
}

void NavMeshAgent::OnDisable() {
    Leave();
    NavigationSystem::Get().agents.Remove(*this);
    m_hasPath = false;
    m_velocity = Vec3(0);
}

void NavMeshAgent::SetDestination(Vec3 destination) {
    m_destination = destination;
    // Only marks the request; Prepare makes it once the agent is in a crowd, so this may be called
    // at any time.
    m_isDestinationDue = true;
}

void NavMeshAgent::SetSpeed(float speed) {
    m_speed = speed;
    // Does nothing outside a crowd, where Join passes the speed on later.
    PassParameters();
}

std::vector<Vec3> NavMeshAgent::PathCorners() const {
    NavigationSystem& system = NavigationSystem::Get();
    if (!m_hasPath || m_crowdIndex < 0 || m_meshRevision != system.MeshRevision()) {
        return {};
    }
    dtCrowd& crowd = *system.Crowd();
    const dtPathCorridor& corridor = crowd.getAgent(m_crowdIndex)->corridor;
    std::array<Vec3, MOST_CORNERS> corners;
    std::array<unsigned char, MOST_CORNERS> flags;
    std::array<dtPolyRef, MOST_CORNERS> polygons;
    int count = 0;
    // Writes x, y, z triples straight into the array, which relies on Vec3 being three packed
    // floats. A way with more corners than the array holds is cut short.
    crowd.getNavMeshQuery()->findStraightPath(corridor.getPos(), corridor.getTarget(), corridor.getPath(),
                                              corridor.getPathCount(), &corners[0].x, flags.data(), polygons.data(),
                                              &count, MOST_CORNERS);
    return {corners.begin(), corners.begin() + count};
}

void NavMeshAgent::Prepare() {
    NavigationSystem& system = NavigationSystem::Get();
    // Comes first, as the steps below would otherwise use an old index on the new crowd.
    if (m_meshRevision != system.MeshRevision()) {
        m_crowdIndex = -1; // that crowd is gone
    }
    if (m_crowdIndex >= 0 && glm::distance(Object().Position(), m_placed) > TAKEN_AWAY) {
        // Leaving lets Join below add the agent again at its new place, with its destination due
        // once more.
        Leave();
    }
    // Join must run before the flag is read, because it sets the flag when there is a destination
    // to resume.
    if ((m_crowdIndex >= 0 || Join()) && m_isDestinationDue) {
        RequestDestination();
    }
}

bool NavMeshAgent::Join() {
    NavigationSystem& system = NavigationSystem::Get();
    dtCrowd& crowd = *system.Crowd();
    // The crowd works with the point on the ground. With an offset of 1, an object at height 5 is
    // added at height 4, and Follow adds the 1 back.
    const Vec3 feet = Object().Position() - Vec3(0, m_baseOffset, 0);
    dtCrowdAgentParams params{};
    const int index = crowd.addAgent(&feet.x, &params);
    // The crowd accepts an agent even where it finds no polygon near it, and marks it invalid. It
    // is removed again so that it does not take up a slot.
    if (index >= 0 && crowd.getAgent(index)->state == DT_CROWDAGENT_STATE_INVALID) {
        crowd.removeAgent(index);
    } else if (index >= 0) {
        m_crowdIndex = index;
        m_meshRevision = system.MeshRevision();
        m_placed = Object().Position();
        m_isDestinationDue = m_destination.has_value();
        m_hasPath = false;
        m_hasWarned = false;
        PassParameters();
        return true;
    }
    // Prepare tries to join again each time it runs, so the warning is given once and not again
    // until a join has succeeded.
    if (!std::exchange(m_hasWarned, true)) {
        Log::Warning("{} is {}", Object().Path(),
                     index < 0 ? "one agent too many" : "too far from the streets to walk");
    }
    return false;
}

void NavMeshAgent::Leave() {
    // An index from an earlier crowd must not be removed from the present one, where it could
    // belong to another agent.
    if (m_crowdIndex >= 0 && m_meshRevision == NavigationSystem::Get().MeshRevision()) {
        NavigationSystem::Get().Crowd()->removeAgent(m_crowdIndex);
    }
    m_crowdIndex = -1;
    m_isDestinationDue = m_destination.has_value();
    m_hasPath = false;
}

void NavMeshAgent::PassParameters() const {
    if (m_crowdIndex < 0 || m_meshRevision != NavigationSystem::Get().MeshRevision()) {
        return;
    }
    constexpr float NOTICED_WITHIN = 12; // radii
    constexpr float SHORTCUTS_WITHIN = 30;
    dtCrowdAgentParams params{};
    params.radius = m_radius;
    params.height = m_height;
    params.maxAcceleration = m_acceleration;
    params.maxSpeed = std::max(m_speed, 0.0f);
    // With a radius of 0.5, neighbours count within 6 units and shortcuts are sought within 15.
    params.collisionQueryRange = m_radius * NOTICED_WITHIN;
    params.pathOptimizationRange = m_radius * SHORTCUTS_WITHIN;
    params.updateFlags =
        DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO | DT_CROWD_OBSTACLE_AVOIDANCE;
    NavigationSystem::Get().Crowd()->updateAgentParameters(m_crowdIndex, &params);
}

void NavMeshAgent::RequestDestination() {
    NavigationSystem& system = NavigationSystem::Get();
    dtCrowd& crowd = *system.Crowd();
    // Cleared even if the request fails, so a destination that cannot be reached is not tried each
    // time, only after a new SetDestination or a new join.
    m_isDestinationDue = false;
    Vec3 onMesh;
    const dtPolyRef polygon = system.Current()->NearestPolygon(*m_destination, onMesh, -1);
    m_hasPath = polygon != 0 && crowd.requestMoveTarget(m_crowdIndex, polygon, &onMesh.x);
    if (!m_hasPath) {
        // Without this the agent would go on towards its previous target.
        crowd.resetMoveTarget(m_crowdIndex);
    }
}

void NavMeshAgent::Follow(float seconds) {
    if (m_crowdIndex < 0) {
        return;
    }
    dtCrowd& crowd = *NavigationSystem::Get().Crowd();
    const dtCrowdAgent& agent = *crowd.getAgent(m_crowdIndex);
    m_velocity = FromDetour(agent.vel);
    if (m_hasPath && agent.targetState == DT_CROWDAGENT_TARGET_FAILED) {
        m_hasPath = false;
    } else if (m_hasPath && agent.targetState == DT_CROWDAGENT_TARGET_VALID &&
               dtVdist2D(agent.npos, agent.corridor.getTarget()) <= std::max(m_stoppingDistance, m_radius * ARRIVED)) {
        m_hasPath = false;
        crowd.resetMoveTarget(m_crowdIndex);
    }
    Object().SetPosition(FromDetour(agent.npos) + Vec3(0, m_baseOffset, 0));
    // Read back rather than reused, so that Prepare compares like with like and rounding in the
    // transform does not pass for a move by other code.
    m_placed = Object().Position();

    // Height is left out so that the agent stays upright on slopes. When it is nearly still, the
    // direction means nothing and the rotation is kept.
    const Vec3 heading(m_velocity.x, 0, m_velocity.z);
    if (glm::length(heading) > 1e-3f) {
        const Quat from = Object().Rotation();
        const Quat to = LookRotation(Normalized(heading));
        const float angle = Angle(from, to);
        const float step = m_angularSpeed * seconds;
        // Turns by at most one step: with 90 to go and a step of 9, it covers a tenth of the way.
        // The comparison also keeps an angle of zero out of the division.
        Object().SetRotation(angle <= step ? to : Slerp(from, to, step / angle));
    }
}

} // namespace pw

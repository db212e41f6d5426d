/*
 * Keeps one mesh for each surface, in order of arrival, and runs a Detour crowd on the last. Any
 * change of the mesh in use discards the crowd and raises the revision; the next call to Crowd
 * makes a new one. In a frame, agents first prepare, then the crowd moves them together, then they
 * take up the results.
 */
#include "engine/navigation/NavigationSystem.h"

#include "engine/navigation/NavMeshAgent.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"

#include <DetourCrowd.h>

namespace pw {
namespace {

// The crowd allocates its places up front and turns away agents beyond this number.
constexpr int MOST_AGENTS = 256;

} // namespace

NavigationSystem& NavigationSystem::Get() {
    return World::Get<NavigationSystem>();
}

NavigationSystem::NavigationSystem() = default;

NavigationSystem::~NavigationSystem() {
    dtFreeCrowd(m_crowd);
}

void NavigationSystem::SetMesh(const NavMeshSurface& owner, std::unique_ptr<BuiltNavMesh> mesh) {
    // Dropping the old entry first moves a rebuilt surface to the end, so it becomes the current
    // one.
    std::erase_if(m_meshes, [&](const Entry& entry) { return entry.owner == &owner; });
    m_meshes.push_back({&owner, std::move(mesh)});
    Changed();
}

void NavigationSystem::RemoveMesh(const NavMeshSurface& owner) {
    // Has to be read before the erase. Removing a mesh that is not in use leaves the crowd alone.
    const bool wasCurrent = !m_meshes.empty() && m_meshes.back().owner == &owner;
    if (std::erase_if(m_meshes, [&](const Entry& entry) { return entry.owner == &owner; }) > 0 && wasCurrent) {
        Changed();
    }
}

const BuiltNavMesh* NavigationSystem::Current() const {
    return m_meshes.empty() ? nullptr : m_meshes.back().mesh.get();
}

/// The crowd belongs to the mesh, so agents leave with it and join the next.
void NavigationSystem::Changed() {
    dtFreeCrowd(std::exchange(m_crowd, nullptr));
    ++m_revision;
}

dtCrowd* NavigationSystem::Crowd() {
    const BuiltNavMesh* mesh = Current();
    if (!m_crowd && mesh) {
        m_crowd = dtAllocCrowd();
        // The largest radius sizes the grid that finds neighbours; bigger agents still work, more slowly.
        m_crowd->init(MOST_AGENTS, std::max(mesh->Measures().agentRadius, 0.1f) * 2, &mesh->Mesh());
    }
    return m_crowd;
}

void NavigationSystem::Run(Phase phase) {
    const float seconds = Time::DeltaTime();
    // The phase is tested first, so other phases do not create a crowd. A paused frame moves
    // nobody.
    if (phase != Phase::NAVIGATION || !Crowd() || seconds <= 0) {
        return;
    }
    agents.ForEach([](NavMeshAgent& agent) { agent.Prepare(); });
    m_crowd->update(seconds, nullptr);
    agents.ForEach([&](NavMeshAgent& agent) { agent.Follow(seconds); });
}

} // namespace pw

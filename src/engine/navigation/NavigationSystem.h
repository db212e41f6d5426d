#pragma once

#include "engine/navigation/NavMeshBuilder.h"
#include "engine/scene/Roster.h"
#include "engine/scene/System.h"

#include <cstdint>

class dtCrowd;

namespace pw {

class NavMeshAgent;
class NavMeshSurface;

/// Holds the navigation mesh and moves the agents over it, once a frame after the updates. Internal to the engine.
class NavigationSystem final : public System {
public:
    static NavigationSystem& Get();

    NavigationSystem();
    ~NavigationSystem() override;

    /// The mesh of the surface enabled last is the one in use.
    void SetMesh(const NavMeshSurface& owner, std::unique_ptr<BuiltNavMesh> mesh);
    void RemoveMesh(const NavMeshSurface& owner);
    const BuiltNavMesh* Current() const;
    /// Changes whenever the mesh in use does, so that agents know to join the new one.
    std::uint64_t MeshRevision() const { return m_revision; }
    /// None without a mesh. Made when first asked for.
    dtCrowd* Crowd();

    void Run(Phase phase) override;

    Roster<NavMeshAgent> agents;

private:
    struct Entry {
        const NavMeshSurface* owner;
        std::unique_ptr<BuiltNavMesh> mesh;
    };

    void Changed();

    std::vector<Entry> m_meshes;
    dtCrowd* m_crowd = nullptr;
    std::uint64_t m_revision = 1;
};

} // namespace pw

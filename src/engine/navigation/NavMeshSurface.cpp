/*
 * Collects the triangles of colliders or rendered meshes, has BuiltNavMesh turn them into a mesh
 * and hands that to the NavigationSystem, which owns it from then on. Enabling runs this whole
 * path, and disabling withdraws the mesh. The surface keeps just the polygon count, and the
 * settings that choose objects and measures are read anew at every build.
 */
#include "engine/navigation/NavMeshSurface.h"

#include "base/Log.h"
#include "engine/fields/Fields.h"
#include "engine/navigation/NavigationSystem.h"
#include "engine/physics/Collider.h"
#include "engine/render/Mesh.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "engine/scene/Scene.h"

namespace pw {
namespace {

/// The six faces of a box, each as its outward axis and the two axes that span it.
void AddBox(const Volume& box, WalkableGeometry& geometry) {
    // Signs of -1 or 1 on each axis pick a corner, scaled in the box's own axes before it is
    // turned.
    const auto corner = [&](Vec3 signs) { return box.center + box.rotation * (signs * box.halfSize); };
    for (int axis = 0; axis < 3; ++axis) {
        for (const float side : {-1.0f, 1.0f}) {
            // For axis 0 and side 1 the corners are (1,-1,-1), (1,1,-1), (1,1,1) and (1,-1,1),
            // split along the diagonal from a to c. Side -1 runs round the same way and so faces
            // inward, which AddTriangle puts right.
            Vec3 normal(0), u(0), v(0);
            normal[axis] = side;
            u[(axis + 1) % 3] = 1;
            v[(axis + 2) % 3] = 1;
            const Vec3 a = corner(normal - u - v), b = corner(normal + u - v), c = corner(normal + u + v),
                       d = corner(normal - u + v);
            const Vec3 outside = box.rotation * normal;
            geometry.AddTriangle(a, b, c, outside);
            geometry.AddTriangle(a, c, d, outside);
        }
    }
}

/// Each triangle keeps the side that its vertex normals face.
void AddMesh(const Mesh& mesh, const Mat4& toWorld, WalkableGeometry& geometry) {
    // The inverse transpose keeps normals on their side of the surface under uneven or mirrored
    // scale, where the plain matrix could tilt them across it.
    const glm::mat3 turn = glm::transpose(glm::inverse(glm::mat3(toWorld)));
    // Adding to the index rather than subtracting from the size avoids wrapping on an empty mesh,
    // and leaves out an incomplete last triangle.
    for (std::size_t index = 0; index + 2 < mesh.indices.size(); index += 3) {
        const Mesh::Vertex& a = mesh.vertices.at(mesh.indices[index]);
        const Mesh::Vertex& b = mesh.vertices.at(mesh.indices[index + 1]);
        const Mesh::Vertex& c = mesh.vertices.at(mesh.indices[index + 2]);
        const auto place = [&](const Mesh::Vertex& vertex) { return Vec3(toWorld * Vec4(vertex.position, 1)); };
        // The sum need not be normalised, since just the sign of its dot product is used.
        geometry.AddTriangle(place(a), place(b), place(c), turn * (Vec3(a.normal) + Vec3(b.normal) + Vec3(c.normal)));
    }
}

} // namespace

PW_REGISTER(NavMeshSurface);

void NavMeshSurface::Describe(Fields<NavMeshSurface>& fields) {
    fields.Add("layers", &NavMeshSurface::m_layers);
    fields.Add("source", &NavMeshSurface::m_source);
    fields.Add("reach", &NavMeshSurface::m_reach);
    fields.Add("agentRadius", &NavMeshSurface::m_agentRadius);
    fields.Add("agentHeight", &NavMeshSurface::m_agentHeight);
    fields.Add("maxClimb", &NavMeshSurface::m_maxClimb);
    fields.Add("maxSlope", &NavMeshSurface::m_maxSlope);
    fields.Add("cellSize", &NavMeshSurface::m_cellSize);
    fields.Add("cellHeight", &NavMeshSurface::m_cellHeight);
    fields.Action("Build", &NavMeshSurface::Build);
}

void NavMeshSurface::OnEnable() {
    Build();
}

void NavMeshSurface::OnDisable() {
    NavigationSystem::Get().RemoveMesh(*this);
    m_polygons = 0;
}

// Replaces the mesh of an earlier build on success. On failure it withdraws that mesh through
// OnDisable, called here as a plain method, so that agents do not go on walking over ground that
// is out of date.
bool NavMeshSurface::Build() {
    std::unique_ptr<BuiltNavMesh> mesh = BuiltNavMesh::Build(Collect(), Measures());
    if (!mesh) {
        Log::Warning("{} leaves the agents nowhere to stand", Object().Path());
        OnDisable();
        return false;
    }
    // Read before the move, which leaves the pointer null.
    m_polygons = mesh->PolygonCount();
    NavigationSystem::Get().SetMesh(*this, std::move(mesh));
    return true;
}

NavMeshMeasures NavMeshSurface::Measures() const {
    // Filled by position: the order must match the fields of NavMeshMeasures. All are floats, so a
    // mix-up would still compile.
    return {m_agentRadius, m_agentHeight, m_maxClimb, m_maxSlope, m_cellSize, m_cellHeight};
}

WalkableGeometry NavMeshSurface::Collect() const {
    WalkableGeometry geometry;
    const Ref<Scene> scene = Object().GetScene();
    // An object outside any scene has no roots to walk, so it falls back to its own subtree.
    if (m_reach == Reach::CHILDREN || !scene) {
        CollectFrom(Object(), geometry);
    } else {
        for (const SceneObject* root : scene->Roots()) {
            CollectFrom(*root, geometry);
        }
    }
    return geometry;
}

void NavMeshSurface::CollectFrom(const SceneObject& top, WalkableGeometry& geometry) const {
    top.Visit(
        [&](const SceneObject& object) {
            // The visitor returns nothing, so a layer that is left out excludes this object and
            // does not itself stop the visit to its children.
            if (!object.IsActive() || !m_layers.Contains(object.GetLayer())) {
                return;
            }
            if (m_source == Source::COLLIDERS) {
                for (const Ref<BoxCollider>& box : object.GetComponents<BoxCollider>()) {
                    // Triggers report overlaps and are not ground. Spheres are not collected at
                    // all.
                    if (box->IsEnabled() && !box->IsTrigger()) {
                        AddBox(box->WorldVolume(), geometry);
                    }
                }
                return;
            }
            for (const Ref<MeshRenderer>& renderer : object.GetComponents<MeshRenderer>()) {
                const MeshRenderer::Geometry* shape = renderer->GetGeometry();
                if (renderer->IsEnabled() && shape && !shape->levels.empty()) {
                    // One level of detail is enough; adding the others would lay near copies of
                    // the same surface over each other.
                    AddMesh(*shape->levels.front(), object.LocalToWorld(), geometry);
                }
            }
        },
        Inactive::SKIP);
}

} // namespace pw

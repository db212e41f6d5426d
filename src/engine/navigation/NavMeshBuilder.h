#pragma once

#include "base/math/Geometry.h"

#include <cmath>
#include <memory>
#include <vector>

class dtNavMesh;
class dtNavMeshQuery;

namespace pw {

/// The library's points are three floats in a row.
inline Vec3 FromDetour(const float* xyz) {
    return {xyz[0], xyz[1], xyz[2]};
}

inline bool IsFinite(Vec3 point) {
    return std::isfinite(point.x) && std::isfinite(point.y) && std::isfinite(point.z);
}

/// Triangles in world space that agents may walk on where they are flat enough. Either winding will do.
struct WalkableGeometry {
    void AddTriangle(Vec3 a, Vec3 b, Vec3 c, Vec3 outside);
    bool IsEmpty() const { return triangles.empty(); }

    std::vector<Vec3> vertices;
    /// Three to a triangle, wound so that their normal points away from the solid.
    std::vector<int> triangles;
};

/// The measures of the walker that a mesh is made for, and how finely the ground is sampled. Lengths are metres.
struct NavMeshMeasures {
    float agentRadius = 0.5f;
    float agentHeight = 2;
    float maxClimb = 0.4f;
    float maxSlope = 45; // degrees
    float cellSize = 0.25f;
    float cellHeight = 0.2f;
};

/// A built mesh with the query object that searches it. Internal to the navigation folder.
class BuiltNavMesh {
public:
    /// None when the geometry leaves nowhere to stand.
    static std::unique_ptr<BuiltNavMesh> Build(const WalkableGeometry& geometry, const NavMeshMeasures& measures);
    ~BuiltNavMesh();
    BuiltNavMesh(const BuiltNavMesh&) = delete;
    BuiltNavMesh& operator=(const BuiltNavMesh&) = delete;

    dtNavMesh& Mesh() const { return *m_mesh; }
    const dtNavMeshQuery& Query() const { return *m_query; }
    const NavMeshMeasures& Measures() const { return m_measures; }
    /// Of the polygons.
    const Bounds& GetBounds() const { return m_bounds; }
    int PolygonCount() const { return m_polygons; }
    /// The polygon nearest to a point anywhere, and the nearest point of it; 0 when none is in the areas.
    unsigned NearestPolygon(Vec3 point, Vec3& onMesh, int areaMask) const;
    /// The size of the mesh data.
    int Bytes() const { return m_bytes; }

private:
    BuiltNavMesh() = default;

    dtNavMesh* m_mesh = nullptr;
    dtNavMeshQuery* m_query = nullptr;
    NavMeshMeasures m_measures;
    Bounds m_bounds;
    int m_polygons = 0;
    int m_bytes = 0;
};

} // namespace pw

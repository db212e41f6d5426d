#pragma once

#include "base/math/Math.h"

namespace pw {

/// What a query on the navigation mesh found. A query that finds nothing leaves a finite position: the point it was
/// asked about, or zero when that was not finite.
struct NavMeshHit {
    Vec3 position{0};
    /// Along the ground, from the edge into the mesh; zero when nothing was found.
    Vec3 normal{0};
    float distance = 0;
    bool hit = false;
};

/// Questions about the navigation mesh of the loaded streets (see NavMeshSurface). With no mesh, every query fails.
namespace NavMesh {

inline constexpr int ALL_AREAS = -1;

bool Exists();
/// The nearest point of the mesh's outline to a point anywhere, on the mesh or off it. False, with a finite position,
/// when there is no mesh or none of its polygons is in the areas.
bool FindClosestEdge(Vec3 source, NavMeshHit& hit, int areaMask = ALL_AREAS);

} // namespace NavMesh
} // namespace pw

#include "engine/navigation/NavMesh.h"

#include "engine/navigation/NavigationSystem.h"
#include "engine/scene/World.h"

#include <DetourCommon.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

namespace pw {
namespace {

/// The wall of the polygon nearest to a point on it, turned to point into the polygon. For a point right on the
/// outline, where the library has no direction to give.
Vec3 InwardNormal(const dtNavMeshQuery& query, dtPolyRef polygon, const dtQueryFilter& filter, Vec3 point) {
    constexpr int MOST_SEGMENTS = 32;
    float segments[MOST_SEGMENTS * 6];
    int count = 0;
    query.getPolyWallSegments(polygon, &filter, segments, nullptr, &count, MOST_SEGMENTS);
    Vec3 normal(0);
    float nearest = std::numeric_limits<float>::infinity();
    for (int index = 0; index < count; ++index) {
        const Vec3 start = FromDetour(&segments[index * 6]);
        const Vec3 end = FromDetour(&segments[index * 6 + 3]);
        float along = 0;
        const float distance = dtDistancePtSegSqr2D(&point.x, &start.x, &end.x, along);
        const Vec3 direction = end - start;
        if (distance < nearest && glm::length(Vec2(direction.x, direction.z)) > 0) {
            nearest = distance;
            // Detour's polygons wind so that the inside lies to this side of each edge.
            normal = Normalized(Vec3(direction.z, 0, -direction.x));
        }
    }
    return normal;
}

} // namespace

bool NavMesh::Exists() {
    return World::Exists() && NavigationSystem::Get().Current();
}

bool NavMesh::FindClosestEdge(Vec3 source, NavMeshHit& hit, int areaMask) {
    hit = {.position = IsFinite(source) ? source : Vec3(0)};
    const BuiltNavMesh* mesh = World::Exists() ? NavigationSystem::Get().Current() : nullptr;
    if (!mesh) {
        return false;
    }
    const dtNavMeshQuery& query = mesh->Query();
    dtQueryFilter filter;
    filter.setIncludeFlags(static_cast<unsigned short>(areaMask));

    Vec3 nearest;
    const dtPolyRef polygon = mesh->NearestPolygon(source, nearest, areaMask);
    if (polygon == 0) {
        return false;
    }
    // The library reports success with nothing written when no wall is within the radius.
    const Bounds& bounds = mesh->GetBounds();
    const float radius = glm::length(bounds.Size()) + 1;
    float distance = radius;
    Vec3 wall(std::numeric_limits<float>::quiet_NaN());
    Vec3 normal(0);
    if (dtStatusFailed(query.findDistanceToWall(polygon, &nearest.x, radius, &filter, &distance, &wall.x, &normal.x)) ||
        !(distance < radius) || !IsFinite(wall)) {
        return false;
    }
    if (!IsFinite(normal) || glm::length(normal) < 0.5f) {
        normal = InwardNormal(query, polygon, filter, wall);
    }
    hit = {.position = wall, .normal = normal, .distance = glm::distance(source, wall), .hit = true};
    return true;
}

} // namespace pw

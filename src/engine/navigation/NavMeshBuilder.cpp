/*
 * Turns loose triangles into a searchable Detour mesh by way of Recast's voxel pipeline.
 * WalkableGeometry::AddTriangle gathers the input and settles its winding, which later decides
 * what counts as ground. Build derives the voxel measures, has Voxelise and then Trace fill the
 * shared Stages, flags the resulting polygons and packs them into one block of data that the
 * finished mesh owns. NearestPolygon then searches that mesh through the flags set during the
 * build.
 */
#include "engine/navigation/NavMeshBuilder.h"

#include "base/Log.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>

namespace pw {
namespace {

// Detour is compiled with a limit of six vertices to a polygon and refuses to pack a mesh that
// asks for more.
constexpr int MAX_VERTICES_PER_POLYGON = 6;
// The most nodes that one search may hold open or closed, which bounds its memory and how far it
// gets.
constexpr int SEARCH_NODES = 4096;
// Detour's filter passes a polygon when it shares a bit with the include flags, so a mask must
// have this bit to find anything on the mesh.
constexpr unsigned short WALKABLE_FLAG = 1;

// Taking the free function as a template argument makes it part of the type, so the owning pointer
// need not store it.
template <class T, void (*Free)(T*)>
struct Freer {
    void operator()(T* pointer) const { Free(pointer); }
};
template <class T, void (*Free)(T*)>
using Owned = std::unique_ptr<T, Freer<T, Free>>;

/// The stages of the voxel build, each freed as soon as the next no longer needs it.
struct Stages {
    Owned<rcHeightfield, rcFreeHeightField> solid{rcAllocHeightfield()};
    Owned<rcCompactHeightfield, rcFreeCompactHeightfield> compact{rcAllocCompactHeightfield()};
    Owned<rcContourSet, rcFreeContourSet> contours{rcAllocContourSet()};
    Owned<rcPolyMesh, rcFreePolyMesh> polygons{rcAllocPolyMesh()};
    Owned<rcPolyMeshDetail, rcFreePolyMeshDetail> detail{rcAllocPolyMeshDetail()};
};

// Converts metres to whole voxels, rounding against the walker: height and radius go up and climb
// goes down. With cells 0.2 high, a climb of 0.5 is 2.5 cells and becomes 2, so no step higher
// than asked is allowed.
rcConfig ConfigFor(const WalkableGeometry& geometry, const NavMeshMeasures& measures) {
    rcConfig config{};
    config.cs = measures.cellSize;
    config.ch = measures.cellHeight;
    config.walkableSlopeAngle = measures.maxSlope;
    config.walkableHeight = static_cast<int>(std::ceil(measures.agentHeight / config.ch));
    config.walkableClimb = static_cast<int>(std::floor(measures.maxClimb / config.ch));
    config.walkableRadius = static_cast<int>(std::ceil(measures.agentRadius / config.cs));
    // Twelve metres in cells: 48 at a cell size of 0.25.
    config.maxEdgeLen = static_cast<int>(12 / config.cs);
    config.maxSimplificationError = 1.3f;
    // Both areas count cells, so they shrink with the cell size. At 0.25, 64 cells are 4 square
    // metres, below which an isolated patch is dropped, and 400 cells are 25, below which a region
    // is merged into a neighbour where possible.
    config.minRegionArea = 8 * 8;
    config.mergeRegionArea = 20 * 20;
    config.maxVertsPerPoly = MAX_VERTICES_PER_POLYGON;
    config.detailSampleDist = config.cs * 6;
    config.detailSampleMaxError = config.ch;
    // Reads the vertices as one run of floats and needs at least one of them, which Build's check
    // for empty geometry ensures.
    rcCalcBounds(&geometry.vertices[0].x, static_cast<int>(geometry.vertices.size()), config.bmin, config.bmax);
    // Room above the highest ground for the walker's head.
    config.bmax[1] += measures.agentHeight;
    rcCalcGridSize(config.bmin, config.bmax, config.cs, &config.width, &config.height);
    return config;
}

bool Voxelise(rcContext& context, const rcConfig& config, const WalkableGeometry& geometry, Stages& stages) {
    const float* vertices = &geometry.vertices[0].x;
    const int vertexCount = static_cast<int>(geometry.vertices.size());
    const int triangleCount = static_cast<int>(geometry.triangles.size() / 3);
    // Marking sets the walkable triangles and leaves the rest as they are, so all must start as
    // not walkable. Steep and downward faces are still rasterized and stand as obstacles.
    std::vector<unsigned char> areas(triangleCount, RC_NULL_AREA);
    if (!rcCreateHeightfield(&context, *stages.solid, config.width, config.height, config.bmin, config.bmax, config.cs,
                             config.ch)) {
        return false;
    }
    rcMarkWalkableTriangles(&context, config.walkableSlopeAngle, vertices, vertexCount, geometry.triangles.data(),
                            triangleCount, areas.data());
    if (!rcRasterizeTriangles(&context, vertices, vertexCount, geometry.triangles.data(), areas.data(), triangleCount,
                              *stages.solid, config.walkableClimb)) {
        return false;
    }
    // Low obstacles such as kerbs are made walkable first, then spans without headroom are taken
    // out. The other way round, an obstacle under a low ceiling could become walkable again.
    rcFilterLowHangingWalkableObstacles(&context, config.walkableClimb, *stages.solid);
    rcFilterWalkableLowHeightSpans(&context, config.walkableHeight, *stages.solid);
    return rcBuildCompactHeightfield(&context, config.walkableHeight, config.walkableClimb, *stages.solid,
                                     *stages.compact);
}

// Each step reads what the one before left, and the first failure stops the chain. The distance
// field has to come before the regions, which are grown from it.
bool Trace(rcContext& context, const rcConfig& config, Stages& stages) {
    // The compact field has its own copy of the open spans, so the solid one can go before the
    // next stages take memory.
    stages.solid.reset();
    // Shrinks the ground by the walker's radius, so that its centre can be treated as a point:
    // with a radius of 0.5 and cells of 0.25, two cells go along every edge.
    return rcErodeWalkableArea(&context, config.walkableRadius, *stages.compact) &&
           rcBuildDistanceField(&context, *stages.compact) &&
           rcBuildRegions(&context, *stages.compact, 0, config.minRegionArea, config.mergeRegionArea) &&
           rcBuildContours(&context, *stages.compact, config.maxSimplificationError, config.maxEdgeLen,
                           *stages.contours) &&
           rcBuildPolyMesh(&context, *stages.contours, config.maxVertsPerPoly, *stages.polygons) &&
           rcBuildPolyMeshDetail(&context, *stages.polygons, *stages.compact, config.detailSampleDist,
                                 config.detailSampleMaxError, *stages.detail);
}

} // namespace

// Swaps two corners when the normal from the winding faces against the given side. For (0,0,0),
// (1,0,0), (0,0,1) the cross product is (0,-1,0), so with an upward side the last two change
// places. A dot product of zero keeps the order.
void WalkableGeometry::AddTriangle(Vec3 a, Vec3 b, Vec3 c, Vec3 outside) {
    if (glm::dot(glm::cross(b - a, c - a), outside) < 0) {
        std::swap(b, c);
    }
    for (const Vec3& corner : {a, b, c}) {
        // The index is the vertex count before the push, so it must be taken first. Corners are
        // not shared between triangles.
        triangles.push_back(static_cast<int>(vertices.size()));
        vertices.push_back(corner);
    }
}

std::unique_ptr<BuiltNavMesh> BuiltNavMesh::Build(const WalkableGeometry& geometry, const NavMeshMeasures& measures) {
    if (geometry.IsEmpty()) {
        return nullptr;
    }
    // Turns off the library's own logging and timers, so failures show through return values.
    rcContext context(false);
    const rcConfig config = ConfigFor(geometry, measures);
    Stages stages;
    if (!Voxelise(context, config, geometry, stages) || !Trace(context, config, stages)) {
        Log::Error("the navigation mesh could not be built");
        return nullptr;
    }
    rcPolyMesh& polygons = *stages.polygons;
    // Nowhere to stand is a valid outcome, so it gives null without an error.
    if (polygons.npolys == 0) {
        return nullptr;
    }
    for (int index = 0; index < polygons.npolys; ++index) {
        polygons.flags[index] = polygons.areas[index] == RC_WALKABLE_AREA ? WALKABLE_FLAG : 0;
    }

    // The parameters borrow the arrays of the stages. Packing copies them into one block, after
    // which the stages may be freed.
    dtNavMeshCreateParams params{};
    params.verts = polygons.verts;
    params.vertCount = polygons.nverts;
    params.polys = polygons.polys;
    params.polyFlags = polygons.flags;
    params.polyAreas = polygons.areas;
    params.polyCount = polygons.npolys;
    params.nvp = polygons.nvp;
    params.detailMeshes = stages.detail->meshes;
    params.detailVerts = stages.detail->verts;
    params.detailVertsCount = stages.detail->nverts;
    params.detailTris = stages.detail->tris;
    params.detailTriCount = stages.detail->ntris;
    // These are in metres, unlike the voxel counts of the same names in the config.
    params.walkableHeight = measures.agentHeight;
    params.walkableRadius = measures.agentRadius;
    params.walkableClimb = measures.maxClimb;
    rcVcopy(params.bmin, polygons.bmin);
    rcVcopy(params.bmax, polygons.bmax);
    params.cs = config.cs;
    params.ch = config.ch;
    params.buildBvTree = true;

    unsigned char* data = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&params, &data, &size)) {
        Log::Error("the navigation mesh could not be packed");
        return nullptr;
    }
    // The constructor is private, which rules out make_unique. From here the destructor frees
    // whatever has been allocated on an early return.
    std::unique_ptr<BuiltNavMesh> built(new BuiltNavMesh);
    built->m_mesh = dtAllocNavMesh();
    built->m_query = dtAllocNavMeshQuery();
    // The flag hands the data to the mesh, but only if this succeeds; on failure it is still ours
    // to free.
    if (dtStatusFailed(built->m_mesh->init(data, size, DT_TILE_FREE_DATA))) {
        dtFree(data);
        Log::Error("the navigation mesh could not be loaded");
        return nullptr;
    }
    if (dtStatusFailed(built->m_query->init(built->m_mesh, SEARCH_NODES))) {
        Log::Error("the navigation mesh cannot be searched");
        return nullptr;
    }
    built->m_measures = measures;
    built->m_bounds = {{polygons.bmin[0], polygons.bmin[1], polygons.bmin[2]},
                       {polygons.bmax[0], polygons.bmax[1], polygons.bmax[2]}};
    built->m_polygons = polygons.npolys;
    built->m_bytes = size;
    return built;
}

// Only the low sixteen bits of the mask count. The box reaches past the farther bound on each
// axis: for bounds 0 to 10 and a point at 13, it is 13 + 1 = 14 to either side.
unsigned BuiltNavMesh::NearestPolygon(Vec3 point, Vec3& onMesh, int areaMask) const {
    // The header says unsigned to keep Detour out of it; a library built with 64-bit references
    // would be cut short.
    static_assert(std::is_same_v<dtPolyRef, unsigned>);
    dtQueryFilter filter;
    filter.setIncludeFlags(static_cast<unsigned short>(areaMask));
    // A box about the point that takes in the whole mesh.
    const Vec3 reach = glm::max(glm::abs(point - m_bounds.min), glm::abs(point - m_bounds.max)) + 1.0f;
    dtPolyRef polygon = 0;
    onMesh = point;
    // The library reports success also when it finds nothing, so the reference is what tells.
    if (!IsFinite(point) ||
        dtStatusFailed(m_query->findNearestPoly(&point.x, &reach.x, &filter, &polygon, &onMesh.x))) {
        polygon = 0;
    }
    // With a result of 0 the caller gets its own point back.
    if (polygon == 0) {
        onMesh = point;
    }
    return polygon;
}

BuiltNavMesh::~BuiltNavMesh() {
    // The query refers to the mesh, so it goes first.
    dtFreeNavMeshQuery(m_query);
    dtFreeNavMesh(m_mesh);
}

} // namespace pw

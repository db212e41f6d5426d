/*
 * Adds convex shapes to a mesh as triangles. AddQuad cuts a rectangle by one half-plane after
 * another and gives what is left to AddPolygon, which makes a fan of it. Such a cut leaves a
 * convex shape convex, and the fan depends on that.
 */
#include "engine/ui/graphics/UiMesh.h"

namespace pw {
namespace {

std::vector<UiMesh::Vertex> CutPolygon(std::span<const UiMesh::Vertex> corners, const UiMesh::HalfPlane& keep) {
    std::vector<UiMesh::Vertex> kept;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const UiMesh::Vertex& from = corners[i];
        const UiMesh::Vertex& to = corners[(i + 1) % corners.size()];
        const float fromDepth = glm::dot(from.position - keep.point, keep.normal);
        const float toDepth = glm::dot(to.position - keep.point, keep.normal);
        if (fromDepth >= 0) {
            kept.push_back(from);
        }
        // Only an edge that truly crosses the line gets a new corner; one that lies on the line is
        // already kept above. Depths of 3 and -1 put the crossing at t = 3 / 4.
        if (fromDepth * toDepth < 0) {
            const float t = fromDepth / (fromDepth - toDepth);
            // Colour is not interpolated, so it has to be set after cutting, as Image does.
            kept.push_back({Lerp(from.position, to.position, t), Lerp(from.uv, to.uv, t)});
        }
    }
    return kept;
}

} // namespace

void UiMesh::AddQuad(const Rect& area, const Rect& uv, std::span<const HalfPlane> within) {
    if (area.IsEmpty()) {
        return;
    }
    std::vector<Vertex> corners{{area.min, uv.min},
                                {{area.min.x, area.max.y}, {uv.min.x, uv.max.y}},
                                {area.max, uv.max},
                                {{area.max.x, area.min.y}, {uv.max.x, uv.min.y}}};
    for (const HalfPlane& keep : within) {
        corners = CutPolygon(corners, keep);
    }
    AddPolygon(corners);
}

void UiMesh::AddPolygon(std::span<const Vertex> corners) {
    // Indices count from the start of the whole mesh, so this must be read before the insertion.
    const auto first = static_cast<std::uint32_t>(vertices.size());
    vertices.insert(vertices.end(), corners.begin(), corners.end());
    // Five corners give 0-1-2, 0-2-3 and 0-3-4; fewer than three give no triangle.
    for (std::uint32_t i = 2; i < corners.size(); ++i) {
        indices.insert(indices.end(), {first, first + i - 1, first + i});
    }
}

} // namespace pw

/*
 * Collects shapes as runs in shared vertex and index lists. Call BeginShape first, then add
 * triangles, each time ahead of their vertices.
 */
#include "engine/render/queue/RenderQueue.h"

namespace pw {

void RenderQueue::BeginShape(const Paint& paint, int sortingOrder, float distance) {
    shapes.push_back({paint, sortingOrder, distance, static_cast<std::uint32_t>(shapeIndices.size())});
}

void RenderQueue::AddTriangles(std::span<const std::uint32_t> relativeIndices) {
    // Needs a shape already begun, as back() of an empty list is undefined.
    shapes.back().indexCount += relativeIndices.size();
    for (const std::uint32_t index : relativeIndices) {
        shapeIndices.push_back(shapeVertices.size() + index);
    }
}

void RenderQueue::AddQuad(Vec3 center, Vec3 halfRight, Vec3 halfUp, Color color) {
    // Comes before the corners: with 8 vertices stored, the indices become 8, 9, 10, 8, 10, 11.
    AddTriangles(std::array<std::uint32_t, 6>{0, 1, 2, 0, 2, 3});
    shapeVertices.push_back({center - halfRight - halfUp, {0, 1}, color});
    shapeVertices.push_back({center + halfRight - halfUp, {1, 1}, color});
    shapeVertices.push_back({center + halfRight + halfUp, {1, 0}, color});
    shapeVertices.push_back({center - halfRight + halfUp, {0, 0}, color});
}

void RenderQueue::Clear() {
    meshes.clear();
    shadowCasters.clear();
    shapes.clear();
    shapeVertices.clear();
    shapeIndices.clear();
}

} // namespace pw

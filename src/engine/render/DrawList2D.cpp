#include "engine/render/DrawList2D.h"

namespace pw {

void DrawList2D::AddTriangles(const Texture* texture, const Rect& clip,
                              std::span<const std::uint32_t> relativeIndices) {
    if (batches.empty() || batches.back().texture != texture || batches.back().clip != clip) {
        batches.push_back({texture, clip, static_cast<std::uint32_t>(indices.size())});
    }
    batches.back().indexCount += relativeIndices.size();
    for (const std::uint32_t index : relativeIndices) {
        indices.push_back(vertices.size() + index);
    }
}

void DrawList2D::Clear() {
    vertices.clear();
    indices.clear();
    batches.clear();
}

} // namespace pw

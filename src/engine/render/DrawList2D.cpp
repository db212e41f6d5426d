/*
 * Collects triangles into shared vertex and index lists, cut into batches by texture and clip, and
 * works out which rows of pixels they may touch.
 */
#include "engine/render/DrawList2D.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace pw {

void DrawList2D::AddTriangles(const Texture* texture, const Rect& clip,
                              std::span<const std::uint32_t> relativeIndices) {
    // Only the last batch can be extended; joining an earlier one would change the order in which
    // blended triangles are laid down.
    if (batches.empty() || batches.back().texture != texture || batches.back().clip != clip) {
        batches.push_back({texture, clip, static_cast<std::uint32_t>(indices.size())});
    }
    batches.back().indexCount += relativeIndices.size();
    for (const std::uint32_t index : relativeIndices) {
        // With 8 vertices present, the relative indices 0, 1, 2 become 8, 9, 10.
        indices.push_back(vertices.size() + index);
    }
}

std::vector<DrawList2D::Rows> DrawList2D::CoveredRows(int height, int gap) const {
    std::vector<Rows> covered;
    for (const Batch& batch : batches) {
        float low = std::numeric_limits<float>::max();
        float high = std::numeric_limits<float>::lowest();
        for (std::uint32_t i = batch.firstIndex; i < batch.firstIndex + batch.indexCount; ++i) {
            const float y = vertices[indices[i]].position.y;
            low = std::min(low, y);
            high = std::max(high, y);
        }
        // Rounds outwards, so that heights from 10.2 to 12.1 cover the rows from 10 up to 13.
        const Rows rows{static_cast<int>(std::floor(std::max({low, batch.clip.min.y, 0.0f}))),
                        static_cast<int>(std::ceil(std::min({high, batch.clip.max.y, static_cast<float>(height)})))};
        if (rows.first < rows.end) {
            covered.push_back(rows);
        }
    }
    std::ranges::sort(covered, {}, &Rows::first);
    std::vector<Rows> joined;
    for (const Rows& rows : covered) {
        // With a gap of 4, a run that ends at 10 absorbs one that starts at 13, but not one at 14.
        // The larger end is kept, as a later run may lie wholly inside the joined one.
        if (!joined.empty() && rows.first < joined.back().end + gap) {
            joined.back().end = std::max(joined.back().end, rows.end);
        } else {
            joined.push_back(rows);
        }
    }
    return joined;
}

void DrawList2D::Clear() {
    vertices.clear();
    indices.clear();
    batches.clear();
}

} // namespace pw

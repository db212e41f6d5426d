#pragma once

#include "base/math/Geometry.h"

#include <cstdint>
#include <span>
#include <vector>

namespace pw {

class Texture;

/// Blended triangles to lay over the picture, in order. Positions are pixels from the bottom left; either side of a
/// triangle may face the viewer.
struct DrawList2D {
    struct Vertex {
        Vec2 position;
        Vec2 uv;
        glm::u8vec4 color; // sRGB with straight alpha
        float edge = 0;    // with a texture of distances: the shape covers the values above this one
    };

    /// A run of indices that can be drawn in one call.
    struct Batch {
        const Texture* texture = nullptr; // none is plain white
        Rect clip;
        std::uint32_t firstIndex = 0;
        std::uint32_t indexCount = 0;
    };

    /// The indices count from the next vertex to be added, so call this ahead of adding their vertices.
    void AddTriangles(const Texture* texture, const Rect& clip, std::span<const std::uint32_t> relativeIndices);
    void Clear();

    /// A run of whole rows of pixels, from `first` up to but not including `end`.
    struct Rows {
        int first = 0;
        int end = 0;
        bool operator==(const Rows&) const = default;
    };
    /// The rows, within a picture of this height, that some triangle may touch inside the clip of its batch: in
    /// order from the bottom, apart from each other by at least `gap` rows, since any fewer are joined to their
    /// neighbours.
    std::vector<Rows> CoveredRows(int height, int gap) const;

    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<Batch> batches;
};

} // namespace pw

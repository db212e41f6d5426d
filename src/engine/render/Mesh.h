#pragma once

#include "base/Tracked.h"
#include "base/math/Geometry.h"

#include <cstdint>
#include <vector>

namespace pw {

/// Triangles in memory, anticlockwise on the screen when seen from outside. It does not change once it has been drawn.
struct Mesh : Tracked {
    static constexpr std::size_t MAX_JOINTS = 128;

    struct Vertex {
        Vec3 position;
        Vec3 normal;
        Vec4 color{1}; // linear
        Vec2 uv;
    };

    struct Influence {
        glm::u8vec4 joints;
        Vec4 weights;
    };

    /// A run of indices that is drawn with the material in one slot of the renderer.
    struct Part {
        std::uint32_t firstIndex = 0;
        std::uint32_t indexCount = 0;
        int slot = 0;
    };

    std::vector<Vertex> vertices;
    /// One for each vertex of a skinned mesh; otherwise empty.
    std::vector<Influence> influences;
    std::vector<std::uint32_t> indices;
    std::vector<Part> parts;
    Bounds bounds;
};

} // namespace pw

#pragma once

#include "base/Tracked.h"
#include "base/math/Geometry.h"

#include <cstdint>
#include <vector>

namespace pw {

/// Triangles in memory, anticlockwise on the screen when seen from outside. It does not change once it has been drawn.
struct Mesh : Tracked {
    static constexpr std::size_t MAX_JOINTS = 128;
    /// Sixteen bits number the vertices of any model that the game draws, at half the memory of 32.
    using Index = std::uint16_t;
    static constexpr std::size_t MAX_VERTICES = std::size_t{1} << 16;

    /// A direction in ten signed bits for each axis, which is how the graphics driver reads it: far finer than any
    /// shading shows, at a third of the size of three floats.
    class Normal {
    public:
        Normal() = default;
        Normal(Vec3 direction); // NOLINT(google-explicit-constructor): a vertex's normal is given as a vector
        operator Vec3() const;  // NOLINT(google-explicit-constructor)

    private:
        std::uint32_t m_bits = 0;
    };

    /// The colour's channels are linear fractions of `FULL_COLOR`, as fine as models store them.
    struct Vertex {
        Vec3 position;
        Normal normal;
        glm::u16vec4 color{FULL_COLOR};
    };
    static constexpr std::uint16_t FULL_COLOR = 0xffff;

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
    /// One for each vertex of a mesh that has texture coordinates; otherwise empty, and all are 0.
    std::vector<Vec2> uvs;
    /// One for each vertex of a skinned mesh; otherwise empty.
    std::vector<Influence> influences;
    std::vector<Index> indices;
    std::vector<Part> parts;
    Bounds bounds;
};

} // namespace pw

#pragma once

#include "base/math/Color.h"
#include "base/math/Geometry.h"

#include <cstdint>
#include <span>
#include <vector>

namespace pw {

/// The triangles of one graphic in its own space. They are kept until its size or content changes.
struct UiMesh {
    struct Vertex {
        Vec2 position;
        Vec2 uv;
        Color color;
        float edge = 0.5f;      // for text: the value of the distance field at which the shape ends
        bool isBacking = false; // an outline or a shadow

        /// A backing keeps its own colour, and fades sooner so that it does not show through what it backs.
        Color Tinted(Color tint) const {
            return isBacking ? color.WithAlpha(color.a * tint.a * tint.a * tint.a) : color * tint;
        }
    };

    /// The side of a line through `point` that `normal` points to.
    struct HalfPlane {
        Vec2 point;
        Vec2 normal;
    };

    /// Adds the part of a rectangle that lies within every one of the half-planes.
    void AddQuad(const Rect& area, const Rect& uv, std::span<const HalfPlane> within = {});
    /// The corners of a convex shape, in order.
    void AddPolygon(std::span<const Vertex> corners);

    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
};

} // namespace pw

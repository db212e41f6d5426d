#pragma once

#include "base/math/Math.h"

#include <cstdint>
#include <span>
#include <vector>

namespace pw {

/// A straight piece of a closed outline.
struct OutlineEdge {
    Vec2 from;
    Vec2 to;
};

/// Measures how far each pixel's centre is from an outline given in pixels. The result has the bottom row first, and
/// runs from 0 at `spread` pixels outside, through one half on the outline, to 255 at `spread` pixels inside.
std::vector<std::uint8_t> MakeDistanceField(std::span<const OutlineEdge> outline, glm::ivec2 size, float spread);

} // namespace pw

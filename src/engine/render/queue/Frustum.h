#pragma once

#include "base/math/Geometry.h"

#include <array>

namespace pw {

/// The space that a projection sees. Its tests may say yes for a box that just misses a corner.
class Frustum {
public:
    Frustum() = default;
    explicit Frustum(const Mat4& worldToClip);

    bool Touches(const Bounds& box) const { return TouchesSwept(box, Vec3(0)); }
    /// Whether the box touches it at any point of a straight move.
    bool TouchesSwept(const Bounds& box, Vec3 move) const;

private:
    std::array<Vec4, 6> m_planes; // facing inwards
};

} // namespace pw

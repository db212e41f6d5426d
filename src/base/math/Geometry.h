/*
 * Small value types for rectangles, boxes and rays, computed straight from their corners or
 * origin. Nothing enforces that min lies below max.
 */
#pragma once

#include "base/math/Math.h"

namespace pw {

/// An axis-aligned rectangle; y grows upwards.
struct Rect {
    Vec2 min{0};
    Vec2 max{0};

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) / 2.0f; }
    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    // The upper edges are left out, so a point on the border of two adjoining rectangles belongs
    // to just one.
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y; }
    // Rectangles that are apart give min above max, which IsEmpty reports: 0..1 with 2..3 gives
    // 2..1.
    Rect Intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    bool operator==(const Rect&) const = default;
};

/// An axis-aligned box.
struct Bounds {
    Vec3 min{0};
    Vec3 max{0};

    Vec3 Size() const { return max - min; }
    Vec3 Center() const { return (min + max) / 2.0f; }
    Vec3 Extents() const { return Size() / 2.0f; }
    // Unlike Rect, the box includes all its faces, and Intersects counts boxes that merely touch.
    bool Contains(Vec3 point) const { return glm::clamp(point, min, max) == point; }
    bool Intersects(const Bounds& other) const {
        return glm::all(glm::lessThanEqual(min, other.max)) && glm::all(glm::lessThanEqual(other.min, max));
    }
    Bounds Union(const Bounds& other) const { return {glm::min(min, other.min), glm::max(max, other.max)}; }

    /// The smallest box that holds this one once it is transformed.
    Bounds Transformed(const Mat4& matrix) const {
        const Vec3 center(matrix * Vec4(Center(), 1));
        const Vec3 half = Extents();
        // The absolute columns add up the farthest reach along each axis, which spares
        // transforming eight corners. The matrix must be affine, since w is dropped.
        const Vec3 reach(glm::abs(matrix[0]) * half.x + glm::abs(matrix[1]) * half.y + glm::abs(matrix[2]) * half.z);
        return {center - reach, center + reach};
    }
};

/// A half-line; the direction has length 1.
struct Ray {
    Vec3 origin{0};
    Vec3 direction = Axis::FORWARD;

    // The parameter is a true distance only while direction has length 1.
    Vec3 PointAt(float distance) const { return origin + direction * distance; }
};

} // namespace pw

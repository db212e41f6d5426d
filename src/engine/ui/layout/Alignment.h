#pragma once

#include "base/math/Math.h"

namespace pw {

/// Where content stands in a box that has room to spare.
enum class Alignment { BOTTOM_LEFT, BOTTOM, BOTTOM_RIGHT, LEFT, CENTER, RIGHT, TOP_LEFT, TOP, TOP_RIGHT };

/// The share of the spare room that is left of the content, and below it.
inline Vec2 ToShares(Alignment alignment) {
    const auto [row, column] = std::div(static_cast<int>(alignment), 3);
    return Vec2(column, row) / 2.0f;
}

} // namespace pw

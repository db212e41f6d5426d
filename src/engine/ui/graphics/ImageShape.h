#pragma once

#include "engine/ui/graphics/UiMesh.h"

namespace pw {

/// Where a partly filled image starts from. The radial ones start at twelve o'clock.
enum class FillMethod { LEFT, RIGHT, BOTTOM, TOP, CLOCKWISE, ANTICLOCKWISE };

/// A picture stretched over a rectangle: whole or in nine slices, and full or partly filled.
struct ImageShape {
    Rect area;
    Rect uv{Vec2(0), Vec2(1)}; // at the bottom left and the top right
    Vec2 pictureSize{1};       // in the units of `area`, as is the border
    Vec4 border{0};            // left, bottom, right, top
    FillMethod fillMethod = FillMethod::LEFT;
    float fillAmount = 1;

    void AddTo(UiMesh& mesh) const;
};

} // namespace pw

/*
 * Turns a shape into the quads of nine slices, cut by half-planes where it is partly filled. AddTo
 * drops what is empty, adds a full shape uncut, and hands the rest to the linear or the radial
 * fill. Both of these end in AddSlices, which passes the half-planes on to the mesh.
 */
#include "engine/ui/graphics/ImageShape.h"

#include <array>

namespace pw {
namespace {

// With no border the outer slices have no width or height, and the middle one covers the whole
// area.
void AddSlices(const ImageShape& shape, std::span<const UiMesh::HalfPlane> within, UiMesh& mesh) {
    const Vec2 low(shape.border.x, shape.border.y);
    const Vec2 high(shape.border.z, shape.border.w);
    // Corners that do not fit shrink alike in both directions, and so stay round.
    const Vec2 room = shape.area.Size() / glm::max(low + high, 1e-3f);
    // Borders of 30 and 30 in a width of 40 give 40 / 60, so each is drawn 20 wide. The lower
    // bound on the divisor covers a missing border.
    const float shrink = std::min({1.0f, room.x, room.y});
    const Vec2 uvPerUnit = shape.uv.Size() / shape.pictureSize;

    const std::array at{shape.area.min, shape.area.min + low * shrink, shape.area.max - high * shrink, shape.area.max};
    // The texture is cut at the full border even when the corners shrink, so they are scaled down
    // and not cropped.
    const std::array uv{shape.uv.min, shape.uv.min + low * uvPerUnit, shape.uv.max - high * uvPerUnit, shape.uv.max};
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            mesh.AddQuad({{at[x].x, at[y].y}, {at[x + 1].x, at[y + 1].y}},
                         {{uv[x].x, uv[y].y}, {uv[x + 1].x, uv[y + 1].y}}, within);
        }
    }
}

/// A sliced bar gets shorter and keeps its round end; any other picture is cut off.
void AddLinearFill(ImageShape shape, UiMesh& mesh) {
    const int axis = shape.fillMethod == FillMethod::LEFT || shape.fillMethod == FillMethod::RIGHT ? 0 : 1;
    const bool fromMin = shape.fillMethod == FillMethod::LEFT || shape.fillMethod == FillMethod::BOTTOM;
    const float direction = fromMin ? 1 : -1;
    const float start = (fromMin ? shape.area.min : shape.area.max)[axis];
    const float fullLength = shape.area.Size()[axis];
    const float length = fullLength * shape.fillAmount;

    // Moves the far end in, but never closer than both borders need. With a length of 100 and
    // borders of 10 and 10, a fill of 0.5 draws a whole bar 50 long; a fill of 0.1 leaves a bar of
    // 20, which the half-plane then cuts at 10.
    if (const float ends = shape.border[axis] + shape.border[axis + 2]; ends > 0) {
        (fromMin ? shape.area.max : shape.area.min)[axis] =
            start + direction * std::min(std::max(length, ends), fullLength);
    }
    UiMesh::HalfPlane filled;
    filled.point[axis] = start + direction * length;
    filled.normal[axis] = -direction;
    AddSlices(shape, {&filled, 1}, mesh);
}

/// In halves, because a wedge of more than half a turn is not convex.
void AddRadialFill(const ImageShape& shape, UiMesh& mesh) {
    const float mirror = shape.fillMethod == FillMethod::CLOCKWISE ? 1 : -1;
    // The way a clock hand moves after that share of a turn: clockwise, it is right at 0 and down
    // at 0.25. As a normal, it keeps what comes later, and negated, what comes earlier.
    const auto onwards = [mirror](float turns) {
        return Vec2(mirror * std::cos(2 * PI * turns), -std::sin(2 * PI * turns));
    };
    for (const float from : {0.0f, 0.5f}) {
        // A fill of 0.75 gives wedges from 0 to 0.5 and from 0.5 to 0.75; a fill of 0.25 skips the
        // second half.
        if (const float to = std::min(shape.fillAmount, from + 0.5f); to > from) {
            const UiMesh::HalfPlane wedge[]{{shape.area.Center(), onwards(from)}, {shape.area.Center(), -onwards(to)}};
            AddSlices(shape, wedge, mesh);
        }
    }
}

} // namespace

void ImageShape::AddTo(UiMesh& mesh) const {
    if (fillAmount <= 0 || area.IsEmpty()) {
        return;
    }
    // The fills below are left with amounts between 0 and 1.
    if (fillAmount >= 1) {
        AddSlices(*this, {}, mesh);
    } else if (fillMethod == FillMethod::CLOCKWISE || fillMethod == FillMethod::ANTICLOCKWISE) {
        AddRadialFill(*this, mesh);
    } else {
        AddLinearFill(*this, mesh);
    }
}

} // namespace pw

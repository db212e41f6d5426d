#pragma once

#include "base/math/Math.h"

namespace pw {

class Canvas;

/// Finds places on a canvas, in its own units and from its centre. A viewport position is in shares of the screen.
namespace CanvasPositioningExtensions {

Vec3 ViewportToCanvasPosition(const Canvas& canvas, Vec2 viewportPosition);
Vec3 ScreenToCanvasPosition(const Canvas& canvas, Vec2 screenPosition);

} // namespace CanvasPositioningExtensions
} // namespace pw

#pragma once

#include "base/math/Math.h"

namespace pw {

class Camera;
class Canvas;

/// Finds places on a canvas, in its own units and from its centre. A viewport position is in shares of the screen.
namespace CanvasPositioningExtensions {

Vec3 ViewportToCanvasPosition(const Canvas& canvas, Vec2 viewportPosition);
Vec3 ScreenToCanvasPosition(const Canvas& canvas, Vec2 screenPosition);
/// With no camera, as the main one sees it.
Vec3 WorldToCanvasPosition(const Canvas& canvas, Vec3 worldPosition, const Camera* camera = nullptr);

/// Anywhere across the view of an orthographic main camera.
Vec3 GetRandomVisableWorldPoint(float zPos = 0);

} // namespace CanvasPositioningExtensions
} // namespace pw

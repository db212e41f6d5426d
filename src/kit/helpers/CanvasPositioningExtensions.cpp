/*
 * The canvas functions reduce their input to a share of the screen, and one place turns that share
 * into canvas units; the random point goes the other way, from a share to the world.
 */
#include "kit/helpers/CanvasPositioningExtensions.h"

#include "base/math/Random.h"
#include "engine/input/Display.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"

namespace pw::CanvasPositioningExtensions {

Vec3 ViewportToCanvasPosition(const Canvas& canvas, Vec2 viewportPosition) {
    // On a canvas 800 wide, a share of 0.75 gives (0.75 - 0.5) * 800 = 200, right of the centre.
    return {(viewportPosition - 0.5f) * canvas.GetSize(), 0};
}

Vec3 ScreenToCanvasPosition(const Canvas& canvas, Vec2 screenPosition) {
    return ViewportToCanvasPosition(canvas, screenPosition / Display::Size());
}

Vec3 WorldToCanvasPosition(const Canvas& canvas, Vec3 worldPosition, const Camera* camera) {
    const Camera& viewer = camera ? *camera : *Camera::Main();
    return ViewportToCanvasPosition(canvas, Vec2(viewer.WorldToViewportPoint(worldPosition)));
}

Vec3 GetRandomVisableWorldPoint(float zPos) {
    const Vec3 viewportPoint{Random::Value(), Random::Value(), 0};
    return {Vec2(Camera::Main()->ViewportToWorldPoint(viewportPoint)), zPos};
}

} // namespace pw::CanvasPositioningExtensions

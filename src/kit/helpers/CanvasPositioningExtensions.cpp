#include "kit/helpers/CanvasPositioningExtensions.h"

#include "engine/input/Display.h"
#include "engine/ui/Canvas.h"

namespace pw::CanvasPositioningExtensions {

Vec3 ViewportToCanvasPosition(const Canvas& canvas, Vec2 viewportPosition) {
    return {(viewportPosition - 0.5f) * canvas.GetSize(), 0};
}

Vec3 ScreenToCanvasPosition(const Canvas& canvas, Vec2 screenPosition) {
    return ViewportToCanvasPosition(canvas, screenPosition / Display::Size());
}

} // namespace pw::CanvasPositioningExtensions

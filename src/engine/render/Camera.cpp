/*
 * Converts points between the world, the viewport and the screen, and builds the projection.
 * Screen conversions go by way of the viewport, and viewport conversions by way of the camera's
 * local space. HalfSizeAt gives the size of the view to these and to the orthographic projection,
 * while PixelRect supplies the aspect.
 */
#include "engine/render/Camera.h"

#include "base/Statics.h"
#include "engine/fields/Fields.h"
#include "engine/input/Display.h"

#include <glm/gtc/matrix_transform.hpp>

namespace pw {

PW_REGISTER(Camera);

void Camera::Describe(Fields<Camera>& fields) {
    fields.Add("fieldOfView", &Camera::m_fieldOfView);
    fields.Add("nearClip", &Camera::m_nearClip);
    fields.Add("farClip", &Camera::m_farClip);
    fields.Add("orthographic", &Camera::m_orthographic);
    fields.Add("orthographicSize", &Camera::m_orthographicSize);
    fields.Add("cullingMask", &Camera::m_cullingMask);
    fields.Add("order", &Camera::m_order);
    fields.Add("background", &Camera::m_background);
    fields.Add("backgroundColor", &Camera::m_backgroundColor);
    fields.Add("viewportMin", &Camera::m_viewportMin);
    fields.Add("viewportMax", &Camera::m_viewportMax);
}

Roster<Camera>& Camera::All() {
    static Static<Roster<Camera>> s_all;
    return *s_all;
}

Ref<Camera> Camera::Main() {
    Camera* main = nullptr;
    All().ForEach([&](Camera& camera) {
        // The first match in the roster's order wins; without one the result is null.
        if (!main && camera.HasTag(Tags::MAIN_CAMERA)) {
            main = &camera;
        }
    });
    return main;
}

void Camera::SetBackgroundColor(Color color) {
    m_background = Background::COLOR;
    m_backgroundColor = color;
}

void Camera::SetViewport(const Rect& viewport) {
    m_viewportMin = viewport.min;
    m_viewportMax = viewport.max;
}

Rect Camera::PixelRect() const {
    return PixelRect(Display::Size());
}

Rect Camera::PixelRect(Vec2 pictureSize) const {
    const Vec2 corner = glm::round(m_viewportMin * pictureSize);
    // Both corners are rounded from fractions of the whole picture, so cameras that share an edge
    // at 0.3 of 101 pixels both put it at 30, without a gap or an overlap. At least one pixel
    // remains each way, which also keeps Aspect from dividing by zero.
    return {corner, glm::max(glm::round(m_viewportMax * pictureSize), corner + 1.0f)};
}

float Camera::Aspect() const {
    const Vec2 size = PixelRect().Size();
    return size.x / size.y;
}

Mat4 Camera::Projection() const {
    const Vec2 half = HalfSizeAt(m_nearClip);
    return m_orthographic ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, m_nearClip, m_farClip)
                          : glm::perspectiveLH_NO(m_fieldOfView * DEG_TO_RAD, Aspect(), m_nearClip, m_farClip);
}

Vec2 Camera::HalfSizeAt(float distance) const {
    // At 60 degrees and a distance of 10, half the height is 10 * tan(30°), about 5.77. An
    // orthographic view is the same size at any distance.
    const float height = m_orthographic ? m_orthographicSize : distance * std::tan(m_fieldOfView * DEG_TO_RAD / 2);
    return {height * Aspect(), height};
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
    const Vec3 local = Object().InverseTransformDirection(world - Object().Position());
    const Vec2 half = HalfSizeAt(local.z);
    // At a distance of 0 a perspective view has no size, so the centre stands in for a division by
    // zero. Behind the camera the size is negative and mirrors the point, so a caller must check
    // the sign of z.
    return {half.y == 0 ? Vec2(0.5f) : Vec2(local) / half * 0.5f + 0.5f, local.z};
}

Vec3 Camera::ViewportToWorldPoint(Vec3 viewport) const {
    // Undoes WorldToViewportPoint: 0.75 across becomes 0.5 of the half width, to the right of the
    // centre.
    const Vec3 local((Vec2(viewport) * 2.0f - 1.0f) * HalfSizeAt(viewport.z), viewport.z);
    return Object().Position() + Object().TransformDirection(local);
}

Vec3 Camera::ScreenToViewportPoint(Vec3 screen) const {
    const Rect pixels = PixelRect();
    return {(Vec2(screen) - pixels.min) / pixels.Size(), screen.z};
}

Vec3 Camera::ViewportToScreenPoint(Vec3 viewport) const {
    const Rect pixels = PixelRect();
    return {pixels.min + Vec2(viewport) * pixels.Size(), viewport.z};
}

// Taking a point on each clip plane suits both projections, since orthographic rays run parallel
// and do not all start from the camera's position.
Ray Camera::ScreenPointToRay(Vec2 screen) const {
    const Vec3 origin = ScreenToWorldPoint({screen, m_nearClip});
    return {origin, Normalized(ScreenToWorldPoint({screen, m_farClip}) - origin)};
}

} // namespace pw

#pragma once

#include "base/math/Color.h"
#include "base/math/Geometry.h"
#include "engine/scene/Component.h"
#include "engine/scene/Roster.h"

namespace pw {

/// Draws what lies along its object's +z. A viewport point runs from (0, 0) at the bottom left to (1, 1), a screen
/// point is in pixels, and the z of either is the distance in front of the camera.
class Camera : public Component {
public:
    /// What shows behind the objects. NOTHING keeps what earlier cameras have drawn.
    enum class Background { SKY, COLOR, NOTHING };

    static void Describe(Fields<Camera>& fields);
    static Roster<Camera>& All();
    /// The first enabled camera that is tagged as the main one.
    static Ref<Camera> Main();

    /// Vertical, in degrees.
    float FieldOfView() const { return m_fieldOfView; }
    void SetFieldOfView(float degrees) { m_fieldOfView = degrees; }
    float NearClip() const { return m_nearClip; }
    void SetNearClip(float distance) { m_nearClip = distance; }
    float FarClip() const { return m_farClip; }
    void SetFarClip(float distance) { m_farClip = distance; }
    bool IsOrthographic() const { return m_orthographic; }
    void SetOrthographic(bool orthographic) { m_orthographic = orthographic; }
    /// Half of the height that an orthographic camera sees.
    float OrthographicSize() const { return m_orthographicSize; }
    void SetOrthographicSize(float size) { m_orthographicSize = size; }

    LayerMask CullingMask() const { return m_cullingMask; }
    /// Cameras draw in rising order.
    int Order() const { return m_order; }
    Background GetBackground() const { return m_background; }
    Color BackgroundColor() const { return m_backgroundColor; }
    void SetBackgroundColor(Color color);

    /// The part of the screen that it fills, in fractions.
    Rect Viewport() const { return {m_viewportMin, m_viewportMax}; }
    void SetViewport(const Rect& viewport);
    Rect PixelRect() const;
    /// In a picture of this size, such as the 3D scene's when it is drawn smaller than the display.
    Rect PixelRect(Vec2 pictureSize) const;
    float Aspect() const;

    Mat4 Projection() const;

    Vec3 WorldToViewportPoint(Vec3 world) const;
    Vec3 ViewportToWorldPoint(Vec3 viewport) const;
    Vec3 ScreenToViewportPoint(Vec3 screen) const;
    Vec3 ViewportToScreenPoint(Vec3 viewport) const;
    Vec3 WorldToScreenPoint(Vec3 world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }
    Vec3 ScreenToWorldPoint(Vec3 screen) const { return ViewportToWorldPoint(ScreenToViewportPoint(screen)); }
    /// Starts on the near plane.
    Ray ScreenPointToRay(Vec2 screen) const;

private:
    void OnEnable() override { All().Add(*this); }
    void OnDisable() override { All().Remove(*this); }

    /// Half of the width and height that it sees at a distance.
    Vec2 HalfSizeAt(float distance) const;

    float m_fieldOfView = 60;
    float m_nearClip = 0.3f;
    float m_farClip = 2000;
    bool m_orthographic = false;
    float m_orthographicSize = 5;
    LayerMask m_cullingMask = LayerMask::All();
    int m_order = 0;
    Background m_background = Background::SKY;
    Color m_backgroundColor = Color::BLACK;
    Vec2 m_viewportMin{0};
    Vec2 m_viewportMax{1};
};

} // namespace pw

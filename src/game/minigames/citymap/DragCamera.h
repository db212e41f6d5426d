#pragma once

#include "base/math/AnimationCurve.h"
#include "engine/scene/Component.h"

namespace pw {

class Camera;

/// Moves the map's camera over the ground: a drag pans it, faster when zoomed out, and it glides on after release; two
/// fingers pinch to zoom; the map's own code glides it to a point and hears when it is there. It stays within a
/// rectangle of the ground.
class DragCamera : public Component {
public:
    static constexpr float CAMERA_LERP_TIME = 0.75f; // seconds
    static constexpr int UPDATE_PRIORITY = 100;      // after the other updates

    static void Describe(Fields<DragCamera>& fields);

    /// Ignored while another glide runs, unless it overrides that one, whose arrival is then never called.
    void LerpToWorldPos(Vec3 position, Callback<> finished = {}, bool overrideLerpInProg = false);
    /// The camera position that a glide to this point would end at; the camera stays where it is.
    Vec3 SnapToWorldPos(Vec3 position) const;
    static bool IsPopUpOrScreenShowing();
    void MouseDown();
    void StartedZooming(Vec2 first, Vec2 second);

    void EnableUserMovement(bool enabled) { m_userMovementEnabled = enabled; }
    bool UserMovementEnabled() const { return m_userMovementEnabled; }
    bool IsGliding() const { return m_lerpingToPosition; }
    Vec2 MinDragSpeed() const { return m_minDragSpeed; }
    void SetMinDragSpeed(Vec2 speed) { m_minDragSpeed = speed; }
    Vec2 MaxDragSpeed() const { return m_maxDragSpeed; }
    void SetMaxDragSpeed(Vec2 speed) { m_maxDragSpeed = speed; }
    void SetZoomSpeed(float multiplier) { m_zoomMultiplier = multiplier; }
    Vec3 Velocity() const { return m_velocity; }
    Vec3 Offset() const { return m_offset; }
    float MinZoom() const { return m_minZoom; }
    float MaxZoom() const { return m_maxZoom; }
    /// The rectangle of ground that the camera keeps to: min x, max x, min z, max z.
    Vec4 Bounds() const { return {m_minX, m_maxX, m_minZ, m_maxZ}; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    void PinchAndZoom();
    void MoveCamera();
    void Clamp(Vec3& position) const;
    Routine Glide(Vec3 from, Vec3 to);
    Vec2 PointerPosition() const;

    Vec2 m_minDragSpeed{500, 500};
    Vec2 m_maxDragSpeed{1000, 1000};
    float m_minDistanceForDrag = 0.1f; // screen widths
    Ref<Camera> m_cam;
    Vec3 m_offset{-125, 0, -125};
    float m_drag = 0.9f;
    AnimationCurve m_lerpAnim;
    bool m_clampMovement = true;
    float m_minX = -100;
    float m_maxX = 100;
    float m_minZ = -100;
    float m_maxZ = 100;
    float m_maxZoom = 20;
    float m_minZoom = 3;
    float m_zoomMultiplier = 10;

    Vec2 m_mouseStartPoint{0};
    Vec2 m_lastMousePos{0};
    bool m_lerpingToPosition = false;
    Callback<> m_finishedLerpCallback;
    RoutineHandle m_glide;
    Vec3 m_velocity{0};
    bool m_userMovementEnabled = true;
    bool m_hasMoved = false;
    bool m_mouseWasDown = false;
    bool m_zooming = false;
    float m_orthographicStart = 0;
    float m_distanceStart = 0;
};

} // namespace pw

#pragma once

#include "base/math/AnimationCurve.h"
#include "base/math/Random.h"
#include "engine/scene/Component.h"

namespace pw {

class Camera;

/// The helicopter's aiming rig. The rig trails the fleeing car; the player drags to turn the camera on its arm, and
/// holding the car in the middle of the picture fills the cross-hair until the road block can be called.
class CameraController : public Component {
public:
    static constexpr float ZOOM_IN_TIME = 2.0f;
    static constexpr float ZOOM_IN_AMOUNT = 5.0f;
    static constexpr float ZOOM_IN_DECAY = 2.0f;
    static constexpr float ZOOM_START_FOV = 60.0f;
    static constexpr float ZOOM_END_FOV = 40.0f;
    static constexpr float HAPTIC_TIME = 0.5f;
    static constexpr float MAX_ANGLE = 20.0f;
    /// A pointer axis of 1 is a drag across this share of the screen's height in one frame. Measured against the
    /// screen, a finger turns the view alike on a small window and on a tall phone: the turn follows the finger's speed
    /// up to a brisk drag (1/120 of the height a frame) and holds at the rig's top speed beyond.
    static constexpr float POINTER_AXIS_SPAN = 0.5f;

    static void Describe(Fields<CameraController>& fields);

    /// The drag of this frame as the two pointer axes, before they are clamped to [-1, 1].
    static Vec2 PointerAxes();

    void LoopEnd() { m_loopEnd = true; }
    void GameplayEvents_StartPoliceChase();
    void GameplayEvents_PoliceChaseEnded() { m_finished = true; }
    /// Puts the camera where its rotation, look-at point and arm put it.
    void PlaceCamera();

    float LookAtTime() const { return m_lookAtTime; }
    float LookAtDuration() const { return m_lookAtDuration; }
    bool IsLocked() const { return m_locked; }
    Ref<Camera> GetCamera() const { return m_camera; }
    Ref<SceneObject> GetFollowTarget() const { return m_followTarget; }

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnLateUpdate() override;
    void OnFieldsChanged() override { PlaceCamera(); }

    void Follow(float angle);
    void Aim(float angle);
    void TestLock();
    void Zoom();
    Vec3 ArmEnd(float length) const;

    Ref<Camera> m_camera;
    float m_armLength = 10;
    Vec3 m_cameraPosition{0};
    Vec3 m_cameraRotation{0};
    Ref<SceneObject> m_followTarget;
    float m_followSpeed = 1;
    float m_yawSpeed = 2;
    float m_pitchSpeed = 2;
    float m_idleRotateSpeed = 0.1f;
    float m_lookAtDuration = 5;
    AnimationCurve m_zoomCurve;
    float m_shakeAmount = 0.5f;
    float m_shakeSpeed = 0.1f;
    Vec3 m_originalPosition{0};
    float m_lookAtTime = 0;
    float m_zoomInTime = 0;
    float m_hapticTime = HAPTIC_TIME;
    bool m_finished = false;
    bool m_loopEnd = false;
    Vec3 m_vel{0};
    Vec3 m_previousPos{0};
    bool m_hasPrevious = false;
    bool m_locked = false;
    RandomStream m_shake{0x5ca1ab1e}; // the shake draws no numbers from the game's rules
};

} // namespace pw

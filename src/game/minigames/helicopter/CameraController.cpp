/*
 * Drives the chase camera in two layers: the rig object moves after the target, while the camera
 * turns and zooms in the rig's local space. Each update measures how far the target lies off the
 * camera's forward line, and that one angle decides between idle turning, dragging and turning
 * back by itself. A sphere cast then tests the lock, which feeds the haptics, the cross-hair event
 * and the zoom. The late update handles the target's jumps back along z.
 */
#include "game/minigames/helicopter/CameraController.h"

#include "core/Brelvo.h"
#include "engine/fields/Fields.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/Time.h"
#include "engine/ui/Canvas.h"
#include "game/common/GameplayEvents.h"
#include "kit/touch/BVInput.h"

namespace pw {

namespace {

constexpr float LOCK_RADIUS = 1;
constexpr float REWIND_PULL = 10;

/// Turns from one rotation towards another by no more than so many degrees.
Quat TurnTowards(Quat from, Quat to, float maxDegrees) {
    const float angle = Angle(from, to);
    // Slerp takes a share of the way: 40 degrees apart with a limit of 10 gives 0.25. The test for
    // tiny angles keeps the division away from zero.
    return angle <= maxDegrees || angle < 1e-4f ? to : Slerp(from, to, maxDegrees / angle);
}

/// Euler angles of [0, 360) as turns either side of none.
float Signed(float degrees) {
    // 350 becomes -10, while 180 stays 180.
    return degrees > 180 ? degrees - 360 : degrees;
}

} // namespace

PW_REGISTER(CameraController);

void CameraController::Describe(Fields<CameraController>& fields) {
    fields.Add("camera", &CameraController::m_camera);
    fields.Add("armLength", &CameraController::m_armLength);
    fields.Add("cameraPosition", &CameraController::m_cameraPosition);
    fields.Add("cameraRotation", &CameraController::m_cameraRotation);
    fields.Add("followTarget", &CameraController::m_followTarget);
    fields.Add("followSpeed", &CameraController::m_followSpeed);
    fields.Add("yawSpeed", &CameraController::m_yawSpeed);
    fields.Add("pitchSpeed", &CameraController::m_pitchSpeed);
    fields.Add("idleRotateSpeed", &CameraController::m_idleRotateSpeed);
    fields.Add("lookAtDuration", &CameraController::m_lookAtDuration);
    fields.Add("zoomCurve", &CameraController::m_zoomCurve);
    fields.Add("shakeAmount", &CameraController::m_shakeAmount);
    fields.Add("shakeSpeed", &CameraController::m_shakeSpeed);
    fields.Action("LoopEnd", &CameraController::LoopEnd);
    fields.Action("PlaceCamera", &CameraController::PlaceCamera);
}

Vec2 CameraController::PointerAxes() {
    // On a screen 1200 high the span is 600, so a drag of 60 in one frame gives 0.1. The lower
    // bound of 1 prevents a division by zero when the screen has no height.
    const float span = std::max(1.0f, Canvas::ScreenSize().y * POINTER_AXIS_SPAN);
    return Input::GetPointer().delta / span;
}

void CameraController::OnCreate() {
    PlaceCamera();
    m_originalPosition = m_camera->Object().LocalPosition();
}

void CameraController::PlaceCamera() {
    if (!m_camera) {
        return;
    }
    SceneObject& camera = m_camera->Object();
    camera.SetLocalEulerAngles(m_cameraRotation);
    camera.SetLocalPosition(ArmEnd(m_armLength));
}

/// The arm keeps the direction that the rig was given, and the camera turns at its end: were the arm to swing with the
/// camera, the camera would always face the same point and a drag could never move the aim.
Vec3 CameraController::ArmEnd(float length) const {
    return m_cameraPosition - Euler(m_cameraRotation) * Axis::FORWARD * length;
}

void CameraController::GameplayEvents_StartPoliceChase() {
    // Lifts the stop that the end of a chase puts on OnUpdate and empties the lock progress, which
    // nothing else here takes back.
    m_finished = false;
    m_lookAtTime = 0;
}

void CameraController::OnLateUpdate() {
    if (!m_followTarget) {
        return;
    }
    const Vec3 target = m_followTarget->Position();
    // The road runs towards growing z, so any drop in z counts as a rewind. Without m_hasPrevious,
    // a first position below zero would be taken for one.
    if (m_hasPrevious && target.z < m_previousPos.z) {
        // The car has been put back to the start of its road: jump with it, and fall back a little by the lag it had.
        const float lag = glm::distance(Object().Position(), m_previousPos);
        // The rig moves by the same offset as the target, so the view of it does not jump. With a
        // lag of 3, follow speed 1 and a frame of 0.02 s, the next line then pulls the rig back by
        // 0.6.
        Object().Move(target - m_previousPos);
        Object().Move(-Axis::FORWARD * lag * m_followSpeed * Time::DeltaTime() * REWIND_PULL);
    }
    m_previousPos = target;
    m_hasPrevious = true;
}

void CameraController::OnUpdate() {
    if (m_finished || !m_camera) {
        return;
    }
    const SceneObject& camera = m_camera->Object();
    // With no target the direction is the camera's own, so the angle is about zero and dragging
    // still works.
    const Vec3 to = m_followTarget ? m_followTarget->Position() - camera.Position() : camera.Forward();
    const float angle = Angle(to, camera.Forward());
    Follow(angle);
    Aim(angle);
    TestLock();
    Zoom();
}

void CameraController::Follow(float angle) {
    if (!m_followTarget) {
        return;
    }
    const Vec3 rig = Object().Position();
    const Vec3 target = m_followTarget->Position();
    // The share of the gap closed grows with the gap itself: at distance 4, speed 1 and 0.02 s it
    // is 0.08, a step of 0.32. The cap at 1 keeps a large gap or a long frame from throwing the
    // rig past the target.
    Object().SetPosition(
        glm::mix(rig, target, std::min(1.0f, glm::distance(rig, target) * m_followSpeed * Time::DeltaTime())));
    if (angle < MAX_ANGLE) {
        Object().SetRotation(AngleAxis(m_idleRotateSpeed, Axis::UP) * Object().Rotation());
    }
}

void CameraController::Aim(float angle) {
    SceneObject& camera = m_camera->Object();
    // Beyond the limit the camera turns back to the target by itself and drags are ignored until
    // the angle is within it again.
    if (angle > MAX_ANGLE && m_followTarget) {
        const Quat toTarget = LookRotation(m_followTarget->Position() - camera.Position());
        camera.SetRotation(TurnTowards(camera.Rotation(), toTarget, Time::DeltaTime()));
    } else if (BVInput::GetMouseButton(0)) {
        const Vec2 axes = PointerAxes();
        const Vec3 euler = camera.LocalEulerAngles();
        // Dragging up lifts the view, and dragging right turns it right, as if the finger pulled the picture.
        const Vec3 wanted(Signed(euler.x) - Clamp(axes.y, -1.0f, 1.0f) * m_pitchSpeed,
                          Signed(euler.y) + Clamp(axes.x, -1.0f, 1.0f) * m_yawSpeed, Signed(euler.z));
        // One cap holds for pitch and yaw together. At speed 2 and 60 frames a second it is 1/30
        // of a degree a frame, which an axis value of 1/60 already reaches.
        camera.SetLocalRotation(TurnTowards(camera.LocalRotation(), Euler(wanted), m_pitchSpeed * Time::DeltaTime()));
    }
}

void CameraController::TestLock() {
    const SceneObject& camera = m_camera->Object();
    const std::optional<Hit> hit = Physics::SphereCast(Ray{camera.Position(), camera.Forward()}, LOCK_RADIUS);
    m_locked = hit && hit->collider && hit->collider->Object().HasTag(Tags::PLAYER);
    const float delta = Time::DeltaTime();
    if (!m_locked) {
        // The zoom runs out twice as fast as it builds up, while m_lookAtTime is left alone:
        // losing the car pauses the cross-hair and does not empty it.
        m_zoomInTime -= ZOOM_IN_DECAY * delta;
        // Primed to the full interval, so the first locked frame gives a pulse at once and later
        // ones follow every half second.
        m_hapticTime = HAPTIC_TIME;
        return;
    }
    m_zoomInTime += delta;
    m_hapticTime += delta;
    if (m_hapticTime > HAPTIC_TIME) {
        m_hapticTime -= HAPTIC_TIME;
        Brelvo::TriggerHaptics(HapticType::LIGHT);
    }
    m_lookAtTime = Clamp(m_lookAtTime + delta, 0.0f, m_lookAtDuration);
    // With a duration of 5, two seconds of lock send 0.4. The duration must be above zero.
    GameplayEvents::SendUpdateCrosshair(m_lookAtTime / m_lookAtDuration);
    if (m_lookAtTime >= m_lookAtDuration) {
        // Repeats on each locked frame once the time is full, so listeners have to cope with more
        // than one.
        GameplayEvents::SendRoadBlockReadyEvent();
    }
}

void CameraController::Zoom() {
    SceneObject& camera = m_camera->Object();
    m_zoomInTime = Clamp(m_zoomInTime, 0.0f, ZOOM_IN_TIME);
    // The factor is one over ZOOM_IN_TIME and must change with it: 0 to 2 seconds become 0 to 1.
    // Halfway, the field of view is 50.
    const float zoom = m_zoomInTime * 0.5f;
    const float curve = m_zoomCurve.Evaluate(zoom);
    const Vec3 base = ArmEnd(m_armLength - curve * ZOOM_IN_AMOUNT);
    const Vec3 shaken = base + m_shake.InsideUnitSphere() * m_shakeAmount;
    // The shake only moves the goal; the damping turns the random jumps into a sway. m_vel carries
    // the speed from frame to frame and must not be reset in between.
    camera.SetLocalPosition(SmoothDamp(camera.LocalPosition(), shaken, m_vel, m_shakeSpeed, Time::DeltaTime()));
    m_camera->SetFieldOfView(glm::mix(ZOOM_START_FOV, ZOOM_END_FOV, zoom));
}

} // namespace pw

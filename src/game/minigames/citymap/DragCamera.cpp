/*
 * Turns touches and scripted requests into movement and zoom of one camera. An update handles the
 * pinch before the pan, because the zoom flag set there keeps the pan still while two fingers are
 * down. A scripted glide shuts out both through a flag of its own, and clears the leftover drag
 * speed before it reports its arrival.
 */
#include "game/minigames/citymap/DragCamera.h"

#include "core/ui/PopUpBase.h"
#include "engine/fields/Fields.h"
#include "engine/input/Display.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Time.h"

namespace pw {

PW_REGISTER(DragCamera);

void DragCamera::Describe(Fields<DragCamera>& fields) {
    fields.Add("minDragSpeed", &DragCamera::m_minDragSpeed);
    fields.Add("maxDragSpeed", &DragCamera::m_maxDragSpeed);
    fields.Add("minDistanceForDrag", &DragCamera::m_minDistanceForDrag);
    fields.Add("cam", &DragCamera::m_cam);
    fields.Add("offset", &DragCamera::m_offset);
    fields.Add("drag", &DragCamera::m_drag);
    fields.Add("lerpAnim", &DragCamera::m_lerpAnim);
    fields.Add("clampMovement", &DragCamera::m_clampMovement);
    fields.Add("minX", &DragCamera::m_minX);
    fields.Add("maxX", &DragCamera::m_maxX);
    fields.Add("minZ", &DragCamera::m_minZ);
    fields.Add("maxZ", &DragCamera::m_maxZ);
    fields.Add("maxZoom", &DragCamera::m_maxZoom);
    fields.Add("minZoom", &DragCamera::m_minZoom);
    fields.Add("zoomMultiplier", &DragCamera::m_zoomMultiplier);
}

// A pinch needs the second touch to be reported. The setting belongs to the input as a whole, so
// OnDisable turns it off again.
void DragCamera::OnEnable() {
    Input::SetMultiTouchEnabled(true);
}

void DragCamera::OnDisable() {
    Input::SetMultiTouchEnabled(false);
}

void DragCamera::OnUpdate() {
    if (m_userMovementEnabled && !m_lerpingToPosition) {
        PinchAndZoom();
        MoveCamera();
    }
}

Vec2 DragCamera::PointerPosition() const {
    // Both axes are divided by the width, so that a distance means the same in either direction
    // and at any resolution.
    return Input::GetPointer().position / Display::Width();
}

bool DragCamera::IsPopUpOrScreenShowing() {
    return PopUpBase::IsTherePopupActive();
}

// Start and last position are set together, so the first step of a new drag is measured from here
// and not from where the previous one ended.
void DragCamera::MouseDown() {
    m_mouseStartPoint = PointerPosition();
    m_lastMousePos = m_mouseStartPoint;
    m_mouseWasDown = true;
}

void DragCamera::StartedZooming(Vec2 first, Vec2 second) {
    m_zooming = true;
    m_orthographicStart = m_cam->OrthographicSize();
    m_distanceStart = glm::distance(first, second);
}

void DragCamera::PinchAndZoom() {
    if (Input::TouchCount() >= 2) {
        const auto finger = [](int index) { return Input::GetTouch(index).position / Display::Size(); };
        if (!m_zooming) {
            StartedZooming(finger(0), finger(1));
        }
        // Measured from the start of the pinch, not from the last frame. With fingers 0.2 apart at
        // first and 0.5 now, a starting size of 10 and a multiplier of 10 give 10 - 0.3 * 10 = 7,
        // so spreading the fingers zooms in.
        const float spread = glm::distance(finger(0), finger(1)) - m_distanceStart;
        m_cam->SetOrthographicSize(glm::clamp(m_orthographicStart - spread * m_zoomMultiplier, m_minZoom, m_maxZoom));
        return;
    }
    if (m_zooming) {
        if (Input::GetPointer().isDown) {
            MouseDown(); // the finger that is left pans on from where it is
        }
        m_zooming = false;
    }
}

void DragCamera::MoveCamera() {
    if (IsPopUpOrScreenShowing() || m_zooming) {
        return;
    }
    const Pointer& pointer = Input::GetPointer();
    if (pointer.wentDown) {
        MouseDown();
    } else if (pointer.wentUp) {
        m_mouseWasDown = false;
    }
    SceneObject& camera = m_cam->Object();
    if (pointer.isDown) {
        // The press may have begun while a pop-up kept this method from running; its first frame
        // here then counts as the start.
        if (!m_mouseWasDown) {
            MouseDown();
        }
        const Vec2 current = PointerPosition();
        if (glm::distance(current, m_mouseStartPoint) > m_minDistanceForDrag) {
            m_hasMoved = true;
            // Halfway between the default limits of 3 and 20, at size 11.5, the default speeds mix
            // to 750 on each axis.
            const float zoomed = InverseLerp(m_minZoom, m_maxZoom, m_cam->OrthographicSize());
            const Vec2 speed = glm::mix(m_minDragSpeed, m_maxDragSpeed, zoomed);
            const Vec2 delta = current - m_lastMousePos;
            // Only the yaw is used, so a tilted view still moves level over the ground.
            const Vec3 ahead = Euler(0, Object().EulerAngles().y, 0) * Axis::FORWARD;
            // The minus signs move the camera against the finger, so that the map seems to follow
            // it.
            m_velocity = Object().Right() * (-speed.x * delta.x) + ahead * (-speed.y * delta.y);
            Vec3 position = camera.Position() + m_velocity * Time::DeltaTime();
            Clamp(position);
            camera.SetPosition(position);
        }
        // Kept up to date below the threshold too, or the camera would jump by the whole distance
        // once the drag counts.
        m_lastMousePos = current;
    } else if (m_hasMoved) {
        // Each update after the release keeps this share of the speed: at 0.9, 10 becomes 9, then
        // 8.1.
        m_velocity *= m_drag;
        Vec3 position = camera.Position() + m_velocity * Time::DeltaTime();
        Clamp(position);
        camera.SetPosition(position);
    }
}

void DragCamera::Clamp(Vec3& position) const {
    if (m_clampMovement) {
        position.x = glm::clamp(position.x, m_minX, m_maxX);
        position.z = glm::clamp(position.z, m_minZ, m_maxZ);
    }
}

Vec3 DragCamera::SnapToWorldPos(Vec3 position) const {
    Vec3 target = position + m_offset;
    Clamp(target);
    return target;
}

void DragCamera::LerpToWorldPos(Vec3 position, Callback<> finished, bool overrideLerpInProg) {
    // A request turned down here drops its callback as well.
    if (m_lerpingToPosition && !overrideLerpInProg) {
        return;
    }
    m_glide.Stop(); // or the glide it replaces would call the new arrival early
    m_lerpingToPosition = true;
    m_finishedLerpCallback = std::move(finished);
    if (m_clampMovement) {
        position.x = glm::clamp(position.x, m_minX, m_maxX);
        position.z = glm::clamp(position.z, m_minZ, m_maxZ);
    }
    Vec3 target = position + m_offset;
    // The camera keeps its height, whatever the point and the offset say.
    target.y = m_cam->Object().Position().y;
    m_glide = StartRoutine(Glide(m_cam->Object().Position(), target));
}

Routine DragCamera::Glide(Vec3 from, Vec3 to) {
    const AnimationCurve ease = m_lerpAnim.Keys().empty() ? AnimationCurve::EaseInOut(0, 0, 1, 1) : m_lerpAnim;
    for (float elapsed = 0; elapsed < CAMERA_LERP_TIME;) {
        co_await NextFrame();
        elapsed += Time::DeltaTime();
        // The last step can run past the full time; the inner clamp makes it land on the end of
        // the curve.
        m_cam->Object().SetPosition(glm::mix(from, to, Clamp01(ease.Evaluate(Clamp01(elapsed / CAMERA_LERP_TIME)))));
    }
    // Cleared before the callback, which may then start another glide without overriding this one.
    // The speed goes too, or an earlier drag would carry on after the arrival.
    m_lerpingToPosition = false;
    m_velocity = Vec3(0);
    m_hasMoved = false;
    m_finishedLerpCallback.CallOnce();
}

} // namespace pw

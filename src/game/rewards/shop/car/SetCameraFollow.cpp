/*
 * Pulls a camera towards this object's pose, a share of the remaining gap at each update. Opening
 * the shop skips the glide and places it at once.
 */
#include "game/rewards/shop/car/SetCameraFollow.h"

#include "engine/camera/VirtualCamera.h"
#include "engine/fields/Fields.h"
#include "game/common/Tuning.h"
#include "game/rewards/shop/CarShop.h"

namespace pw {

PW_REGISTER(SetCameraFollow);

void SetCameraFollow::Describe(Fields<SetCameraFollow>& fields) {
    fields.Add("camera", &SetCameraFollow::m_camera);
}

void SetCameraFollow::OnCreate() {
    ObjectCustomisationEvents::ObjectCustomisationScreenShown.Add(this, &SetCameraFollow::OnScreenShown);
}

void SetCameraFollow::OnScreenShown(bool shown) {
    // Inactive marks must not claim the camera.
    if (shown && Object().IsActive()) {
        Approach(1, 1);
    }
}

void SetCameraFollow::OnUpdate() {
    // A share of 0.1 turns a gap of 10 into 9, then 8.1, so the glide slows as it arrives.
    Approach(LocalTuning().cameraMoveLerpSpeed, LocalTuning().cameraRotationLerpSpeed);
}

void SetCameraFollow::Approach(float moveShare, float turnShare) {
    SceneObject& camera = m_camera->Object();
    camera.SetPosition(Lerp(camera.Position(), Object().Position(), moveShare));
    camera.SetRotation(Lerp(camera.Rotation(), Object().Rotation(), turnShare));
}

} // namespace pw

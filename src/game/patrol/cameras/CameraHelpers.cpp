/*
 * Holds three small camera components, each acting on its own object: one shifts a virtual camera
 * on an event, one copies lens values and one turns to the view.
 */
#include "game/patrol/cameras/CameraHelpers.h"

#include "engine/camera/VirtualCamera.h"
#include "engine/fields/Fields.h"
#include "engine/render/Camera.h"
#include "game/common/GameplayEvents.h"

namespace pw {

PW_REGISTER(CameraTooMuchZ);
PW_REGISTER(CameraCopier);
PW_REGISTER(CameraFacing);

void CameraTooMuchZ::OnCreate() {
    // An offset of 500 reports a warp of (0, 0, -500) to the virtual camera.
    GameplayEvents::TooMuchZ.Add(
        this, [this](float offset) { GetComponent<VirtualCamera>()->OnTargetWarped({0, 0, -offset}); });
}

void CameraCopier::Describe(Fields<CameraCopier>& fields) {
    fields.Add("cameraToCopy", &CameraCopier::m_cameraToCopy);
}

void CameraCopier::OnLateUpdate() {
    Camera& camera = *GetComponent<Camera>();
    camera.SetFieldOfView(m_cameraToCopy->FieldOfView());
    camera.SetNearClip(m_cameraToCopy->NearClip());
    camera.SetFarClip(m_cameraToCopy->FarClip());
}

void CameraFacing::OnUpdate() {
    if (const Ref<Camera> camera = Camera::Main()) {
        // Uses the view direction, not the camera's position, so objects across the screen all
        // turn the same way.
        Object().SetRotation(LookRotation(-camera->Object().Forward()));
    }
}

} // namespace pw

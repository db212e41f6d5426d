/*
 * Turns the object after the frame's updates to point away from the camera that was the main one
 * at the start.
 */
#include "kit/effects/ForceLookAtCamera.h"

#include "engine/fields/Fields.h"
#include "engine/render/Camera.h"

namespace pw {

PW_REGISTER(ForceLookAtCamera);

void ForceLookAtCamera::OnStart() {
    m_mainCamera = Camera::Main();
}

void ForceLookAtCamera::OnLateUpdate() {
    if (m_mainCamera) {
        Object().SetRotation(LookRotation(Object().Position() - m_mainCamera->Object().Position()));
    }
}

} // namespace pw

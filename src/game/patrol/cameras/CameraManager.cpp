/*
 * Chooses the shot by priority: a change sets every configured camera to 0 and then raises the
 * wanted one to 1, leaving the brain to move between them. Each update watches the brain for the
 * end of a blend and then runs the callback stored by the last change.
 */
#include "game/patrol/cameras/CameraManager.h"

#include "engine/camera/CameraBrain.h"
#include "engine/fields/Fields.h"

namespace pw {

namespace {
constexpr int DISABLED = 0;
constexpr int ENABLED = 1;
} // namespace

PW_REGISTER(CameraManager);

void CameraManager::CameraConfig::Describe(Fields<CameraConfig>& fields) {
    fields.Add("cam", &CameraConfig::cam);
    fields.Add("location", &CameraConfig::location);
}

void CameraManager::Describe(Fields<CameraManager>& fields) {
    fields.Add("cameraBrain", &CameraManager::m_cameraBrain);
    fields.Add("cameras", &CameraManager::m_cameras);
}

void CameraManager::ChangeCam(CameraLocation location, Callback<> callback) {
    // Replaces a callback that is still waiting, which then never runs.
    m_onCameraBlendFinished = std::move(callback);
    m_currentCam = GetCamera(location);
    DisableAllCams();
    // A location with no configured camera leaves all priorities at 0 and no current camera.
    if (m_currentCam) {
        m_currentCam->priority = ENABLED;
    }
}

void CameraManager::CutTo(CameraLocation location) {
    ChangeCam(location);
    m_cameraBrain->Cut();
}

void CameraManager::CutToCurrent() {
    if (m_currentCam) {
        m_currentCam->Snap();
    }
    m_cameraBrain->Cut();
}

void CameraManager::DisableAllCams() {
    for (const CameraConfig& config : m_cameras) {
        config.cam->priority = DISABLED;
    }
}

void CameraManager::EnableMainCamera(bool enableCamera) {
    m_cameraBrain->Object().SetActive(enableCamera);
}

Ref<VirtualCamera> CameraManager::GetCamera(CameraLocation location) const {
    // The first entry wins if a location is listed twice.
    const auto found = std::ranges::find(m_cameras, location, &CameraConfig::location);
    return found == m_cameras.end() ? nullptr : found->cam;
}

void CameraManager::OnUpdate() {
    const bool isBlending = m_cameraBrain->IsBlending();
    // The exchange stores this frame's state and yields the last one, so the test passes only on
    // the frame where blending turns from true to false.
    if (std::exchange(m_wasBlendingLastFrame, isBlending) && !isBlending) {
        m_onCameraBlendFinished.CallOnce();
    }
}

} // namespace pw

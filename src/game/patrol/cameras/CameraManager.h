#pragma once

#include "core/scene/MonoSingleton.h"

namespace pw {

class CameraBrain;
class VirtualCamera;

/// The one place that switches between the game's shots.
class CameraManager : public MonoSingleton<CameraManager> {
public:
    enum class CameraLocation { START_SCREEN, CAR_PATROL, CAR_PATROL_PURSUIT, INTERROGATION, CHASE, VIP_SELL };

    struct CameraConfig {
        static void Describe(Fields<CameraConfig>& fields);

        Ref<VirtualCamera> cam;
        CameraLocation location = CameraLocation::START_SCREEN;
    };

    static void Describe(Fields<CameraManager>& fields);

    /// The callback runs when the next blend ends, unless another change comes first. A cut does not end one.
    void ChangeCam(CameraLocation location, Callback<> callback = {});
    /// Changes the shot with no blend, whatever the brain's rules say.
    void CutTo(CameraLocation location);
    /// Ends any blend in progress, and the current camera's damping, so that its shot shows at once.
    void CutToCurrent();
    void DisableAllCams();
    void EnableMainCamera(bool enableCamera);
    Ref<VirtualCamera> GetCamera(CameraLocation location) const;
    Ref<VirtualCamera> GetCurrentCamera() const { return m_currentCam; }

private:
    void OnUpdate() override;

    Ref<CameraBrain> m_cameraBrain;
    std::vector<CameraConfig> m_cameras;

    Ref<VirtualCamera> m_currentCam;
    Callback<> m_onCameraBlendFinished;
    bool m_wasBlendingLastFrame = false;
};

} // namespace pw

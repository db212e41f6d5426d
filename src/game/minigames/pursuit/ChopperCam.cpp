/*
 * Uses one virtual camera for two shots. `Enable` writes the lens, offsets, shake and binding for
 * either state, while the target to look at is set only on the way to the helicopter. The pursuit
 * switches that view on, and the start of a patrol switches it off. The camera is fetched in
 * `OnCreate`, so `Enable` must not be called sooner.
 */
#include "game/minigames/pursuit/ChopperCam.h"

#include "engine/camera/VirtualCamera.h"
#include "engine/fields/Fields.h"
#include "game/common/GameplayEvents.h"
#include "game/common/Tuning.h"
#include "game/common/audio/AudioPlayer.h"
#include "game/patrol/drivers/HandOverManager.h"
#include "game/patrol/traffic/Car.h"

namespace pw {

PW_REGISTER(ChopperCam);

void ChopperCam::Describe(Fields<ChopperCam>& fields) {
    fields.Add("aimOffset", &ChopperCam::m_aimOffset);
}

void ChopperCam::OnCreate() {
    m_camera = GetComponent<VirtualCamera>();
    GameplayEvents::MinigameStarted.Add(this, &ChopperCam::OnMinigameStarted);
}

void ChopperCam::OnMinigameStarted(MinigameType type) {
    if (type == MinigameType::PATROL) {
        Enable(false);
    }
}

void ChopperCam::Enable(bool enable) {
    const GameplaySettings& tuning = LocalTuning();
    m_camera->fieldOfView = enable ? tuning.chopperFOV : RemoteTuning().chaseSettings->inCarFOV;
    m_camera->followOffset = enable ? tuning.chopperCamOffset : Vec3(0);
    m_camera->lookAtOffset = enable ? m_aimOffset : Vec3(0);
    m_camera->noiseAmplitude = enable ? tuning.chopperCamShake : 0;
    // The cab's view leans with the car, whereas the helicopter must not swing about with it.
    m_camera->binding = enable ? VirtualCamera::Binding::WORLD : VirtualCamera::Binding::FULL;
    if (enable) {
        AudioPlayer::Stop(ProjectAudioChannels::CHANNEL_DRIVING);
        AudioPlayer::Stop(ProjectAudioChannels::CHANNEL_BACKGROUND);
        // The suspect must still be stored at this point, since the target is taken from it
        // directly.
        m_camera->lookAt = HandOverManager::Instance()->StoredCar()->CarHolder();
    }
}

} // namespace pw

/*
 * Drives the patrol scene by passing each stage of its life to the managers for camera, road and
 * cars. Creation picks the patrol shot, the start sets the road and then the cars going, and each
 * StartMinigame returns to that shot with used cars cleared.
 */
#include "game/patrol/PatrolMinigame.h"

#include "engine/fields/Fields.h"
#include "game/common/audio/AudioPlayer.h"
#include "game/patrol/cameras/CameraManager.h"
#include "game/patrol/road/RoadManager.h"
#include "game/patrol/traffic/CarManager.h"

namespace pw {

PW_REGISTER(PatrolMinigame);

void PatrolMinigame::Describe(Fields<PatrolMinigame>& fields) {
    fields.Inherit<Minigame>();
    fields.Add("roadManager", &PatrolMinigame::m_roadManager);
    fields.Add("carManager", &PatrolMinigame::m_carManager);
}

void PatrolMinigame::OnCreate() {
    CameraManager::Instance()->ChangeCam(CameraManager::CameraLocation::CAR_PATROL);
}

void PatrolMinigame::OnStart() {
    // The base class's own start and StartMinigame run before the patrol's steps.
    Minigame::OnStart();
    m_roadManager->Begin();
    m_carManager->Begin();
    AudioPlayer::Play(AudioPlayer::Sounds::PATROL_NORMAL_DRIVING);
}

void PatrolMinigame::StartMinigame() {
    Minigame::StartMinigame();
    CameraManager::Instance()->ChangeCam(CameraManager::CameraLocation::CAR_PATROL);
    m_carManager->ClearUsedCars();
}

void PatrolMinigame::CleanUp() {
    m_carManager->ClearUsedCars();
}

} // namespace pw

#include "game/patrol/player/PlayerCar.h"

#include "base/math/Random.h"
#include "core/AdLocations.h"
#include "core/Brelvo.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/fields/Fields.h"
#include "engine/physics/Collider.h"
#include "engine/render/renderers/ParticleSystem.h"
#include "engine/render/renderers/SpriteRenderer.h"
#include "engine/scene/Time.h"
#include "game/common/GameFlow.h"
#include "game/common/GameplayEvents.h"
#include "game/common/Tuning.h"
#include "game/common/audio/AudioPlayer.h"
#include "game/common/progress/ProgressionManager.h"
#include "game/patrol/cameras/CameraManager.h"
#include "game/patrol/drivers/Driver.h"
#include "game/patrol/feedback/ResultsFlavourTextManager.h"
#include "game/patrol/player/PoliceLightController.h"
#include "game/patrol/road/RoadManager.h"
#include "game/patrol/scanner/NumberPlate.h"
#include "game/patrol/scanner/ScannerController.h"
#include "game/patrol/themes/ThemeManager.h"
#include "game/patrol/traffic/CarBrain.h"
#include "kit/tween/CoroutineUtils.h"
#include "settings/patrol/PlayerCarSettings.h"

namespace pw {

namespace {

constexpr float MOVE_TO_TARGET_LANE_DELAY = 0.3f;
constexpr float UPDATE_AUDIO_THRESHOLD = 0.1f;
constexpr float DISTANCE_SAFEBUFFER = 1;
constexpr float SPEED_BUFFER = 5;
constexpr float TOO_CLOSE_SPEED_FACTOR = 0.3f;
/// From the middle of the car followed to the middle of the patrol car: a car's length and a little more.
constexpr float CLEAR_BEHIND = 5;

Ref<SceneObject> FirstActive(const std::vector<Ref<SceneObject>>& objects) {
    const auto found =
        std::ranges::find_if(objects, [](const SceneObject* object) { return object && object->IsActive(); });
    return found == objects.end() ? nullptr : *found;
}

void EndPatrolAfterAdvert(std::string_view location) {
    Brelvo::ShowInterstitialAd(location, [] { GameFlow::Get()->MinigameComplete(); });
}

void SetPursuitShake(float amplitude) {
    if (VirtualCamera* camera =
            CameraManager::Instance()->GetCamera(CameraManager::CameraLocation::CAR_PATROL_PURSUIT)) {
        camera->noiseAmplitude = amplitude;
    }
}

} // namespace

PW_REGISTER(PlayerCar);

void PlayerCar::Describe(Fields<PlayerCar>& fields) {
    fields.Inherit<Car>();
    fields.Add("scannerController", &PlayerCar::m_scannerController);
    fields.Add("ramTime", &PlayerCar::m_ramTime);
    fields.Add("followTarget", &PlayerCar::m_followTarget);
    fields.Add("lookTarget", &PlayerCar::m_lookTarget);
    fields.Add("chaseCameraPositions", &PlayerCar::m_chaseCameraPositions);
    fields.Add("chaseCameraLookAts", &PlayerCar::m_chaseCameraLookAts);
    fields.Add("shadow", &PlayerCar::m_shadow);
    fields.Add("speedLine", &PlayerCar::m_speedLine);
}

bool PlayerCar::IsBetween(float testValue, float bound1, float bound2) {
    return testValue >= std::min(bound1, bound2) && testValue <= std::max(bound1, bound2);
}

void PlayerCar::OnCreate() {
    Car::OnCreate();
    m_lightController = GetComponentsInChildren<PoliceLightController>(Inactive::INCLUDE);
    GameplayEvents::UIButtonPressEvent.Add(this, &PlayerCar::OnButtonPressed);
    GameplayEvents::AcceleratorPressed.Add(this, &PlayerCar::AcceleratorPressed);
    GameplayEvents::AcceleratorReleased.Add(this, &PlayerCar::AcceleratorReleased);
    GameplayEvents::ShowDriverInfoEvent.Add(this, &PlayerCar::OnDriverShown);

    auto& states = m_copCarStateMachine;
    states.RegisterState(CopCarState::PATROL, {this, &PlayerCar::EnterPatrol}, {this, &PlayerCar::Patrol});
    states.RegisterState(CopCarState::FOLLOW, {this, &PlayerCar::ChangeToPursuitCam}, {this, &PlayerCar::HoldTheGap});
    states.RegisterState(CopCarState::PULLOVER, {this, [this] { m_targetCar->StopSwerving(); }},
                         {this, &PlayerCar::FollowToRoadside});
    states.RegisterState(CopCarState::RAM, {this, &PlayerCar::ChangeToPursuitCam}, {this, &PlayerCar::Ram});
    states.SetState(CopCarState::PATROL);
    ShadowColour();
}

void PlayerCar::OnUpdate() {
    if (m_shouldMove) {
        m_copCarStateMachine.Update();
    }
    Car::OnUpdate();
}

void PlayerCar::OnPhysicsStep() {
    if (m_shouldMove) {
        DriveForward();
        if (m_speed >= UPDATE_AUDIO_THRESHOLD) {
            AudioPlayer::UpdateCarAudio(m_speed);
        }
    }
}

void PlayerCar::OnPlay() {
    m_copCarStateMachine.SetState(CopCarState::PATROL);
    m_scannerController->StartScanning();
    m_gameOverSent = false;
    // Still following, the car would ignore the end of the forced pace and drive into the traffic.
    LettingTargetCarGo();
    // The order to stop may have cut a turn short.
    m_isMovingLanes = false;
    Object().SetRotation(NO_ROTATION);
}

void PlayerCar::OnButtonPressed(PlayerChoice choice, MinigameType type) {
    if (type == MinigameType::PATROL && choice == PlayerChoice::RAM) {
        StartRam();
    } else if (type == MinigameType::PATROL && choice == PlayerChoice::LET_GO) {
        m_copCarStateMachine.SetState(CopCarState::PATROL);
    }
}

void PlayerCar::OnDriverShown(const std::shared_ptr<Driver>& driver) {
    if (driver->Is(DriverData::SpecialDrivers::ROBBER)) {
        m_carBrain->SetRobberStopLaneChange(false);
    }
}

void PlayerCar::StopLaneChangingUntilRobber() {
    m_carBrain->SetRobberStopLaneChange(true);
}

void PlayerCar::ReEnableBrian() {
    m_carBrain->AllowMovement(true);
    m_copCarStateMachine.SetState(CopCarState::PATROL);
}

void PlayerCar::EnterPatrol() {
    ReEnableBrian();
    SetNewSpeed(LocalTuning().defaultPlayerSpeed);
    CameraManager::Instance()->ChangeCam(CameraManager::CameraLocation::CAR_PATROL);
    m_ramming = false;
}

void PlayerCar::Patrol() {
    KeepSafeDistance();
    SteerToRoadside();
    const float cruising = LocalTuning().defaultPlayerSpeed;
    const float boosted = cruising * RemoteTuning().playerCarSettings->acceleratorMultiplier;
    SetNewSpeed(m_acceleratorPressed ? boosted : cruising);
    KeepBehindSuspect();
    if (m_speed < boosted - SPEED_BUFFER) {
        m_speedLine->Stop();
    } else if (!m_speedLine->IsPlaying()) {
        m_speedLine->Play();
    }
    if (Object().Position().z > TOO_MUCH_Z_THRESHOLD) {
        GameplayEvents::SendTooMuchZEvent(TOO_MUCH_Z_THRESHOLD);
    }
}

/// Held to one pace, the traffic keeps its places, but the car under the scanner still brakes for a car that stops
/// ahead of it. The patrol car falls back with it, rather than draw level with it, where it could neither follow it
/// into its lane nor ram it.
void PlayerCar::KeepBehindSuspect() {
    Ref<Car> suspect = m_targetCar;
    if (const Ref<NumberPlate> plate = m_scannerController->TargetPlate();
        !suspect && plate && m_scannerController->IsState(ScannerController::ScannerStates::SCANNING)) {
        suspect = plate->GetDriver()->carModel;
    }
    const bool isAhead = suspect && suspect->Object().Position().z > Object().Position().z;
    if (isAhead && suspect->Pace() < std::min(m_speed, GetTargetSpeed())) {
        SetSpeed(suspect->Pace());
    }
}

void PlayerCar::MoveToTargetLaneAndFollowTarget(Callback<> behindTargetCar) {
    m_behindTargetCar = std::move(behindTargetCar);
    m_targetCar->TryToEscape(false);
    StopRandomSpeed(false);
    m_carBrain->AllowMovement(false);
    m_copCarStateMachine.SetState(CopCarState::FOLLOW);
}

void PlayerCar::HoldTheGap() {
    if (!m_targetCar) {
        return;
    }
    FollowTargetLane();
    // What the suspect really makes along the road: held to the scanner's pace, it still brakes for a car that stops
    // ahead of it, and the patrol car has to brake with it.
    const float pace = m_targetCar->Pace();
    const float gap = m_targetCar->Object().Position().z - Object().Position().z;
    const float wanted = LocalTuning().followDistance;
    m_isBraking = gap < wanted;
    if (IsBetween(gap, wanted, wanted + DISTANCE_SAFEBUFFER)) {
        m_behindTargetCar.CallOnce();
        SetSpeed(pace);
    } else {
        SetNewSpeed(pace * (m_isBraking ? TOO_CLOSE_SPEED_FACTOR : LocalTuning().speedUpMulti));
    }
}

void PlayerCar::FollowTargetLane() {
    // Level with the car, or not yet clear behind it, a step into its lane would run into its side: the patrol car
    // waits until the car has drawn ahead.
    const bool isClearBehind = m_targetCar->Object().Position().z - Object().Position().z > CLEAR_BEHIND;
    if (!m_isMovingLanes && isClearBehind && m_targetCar->GetCurrentLane() != GetCurrentLane()) {
        StartRoutine(StepTowardsTargetLane());
    }
}

Routine PlayerCar::StepTowardsTargetLane() {
    m_isMovingLanes = true;
    co_await Seconds(MOVE_TO_TARGET_LANE_DELAY);
    m_isMovingLanes = false; // set again by the turn, unless the target has come back meanwhile
    if (m_targetCar) {
        Move(m_targetCar->GetCurrentLane());
    }
}

void PlayerCar::PullOverTargetCar() {
    const int lastLane = RoadManager::Instance()->NumberOfLanes() - 1;
    const int toLeft = m_targetCar->GetCurrentLane();
    const int toRight = lastLane - toLeft;
    const bool goesLeft = toLeft == toRight ? Random::Value() < 0.5f : toLeft < toRight;
    m_targetCar->GoToLane(goesLeft ? 0 : lastLane);
    m_targetCar->OrderCarToStop();
    GameplayEvents::SendStopCarsBehindPlayer(*m_targetCar);
    OrderCarToStop();
}

void PlayerCar::FollowToRoadside() {
    if (!m_targetCar) {
        return;
    }
    FollowTargetLane();
    SetSpeed(m_targetCar->Pace());
    // A suspect that waits for a gap on its way to the roadside has not pulled over yet.
    if (m_targetCar->GetCurrentSpeed() < STOPPING_SPEED && !std::exchange(m_gameOverSent, true)) {
        GameplayEvents::SendTargetCarPulledOver();
        EndPatrolAfterAdvert(AdLocations::InterstitialLocations::AFTER_FOLLOW);
        GameplayEvents::SendClearRoadEvent();
        m_copCarStateMachine.SetState(CopCarState::WAIT);
    }
}

void PlayerCar::StartRam() {
    if (!m_targetCar || (GetCurrentState() != CopCarState::PATROL && GetCurrentState() != CopCarState::FOLLOW)) {
        return;
    }
    m_copCarStateMachine.SetState(CopCarState::RAM);
    m_ramming = true;
    m_targetCar->StopSwerving();
    ShowLights();
    SetNewSpeed(LocalTuning().rammingSpeed);
    m_carBrain->AllowMovement(false);
    SetSteeringTarget(m_targetCar->GetCurrentLane());
    if (std::exchange(m_ramScoredFor, m_targetCar) != m_targetCar) {
        ResultsFlavourTextManager::Instance()->RecordDecision(PlayerChoice::RAM);
    }
    m_ramCoroutine = StartRoutine(CoroutineUtils::Delay(m_ramTime, {this, [this] { CompleteRam(false, false); }}));
}

/// A ram that has drawn level with its target without touching it, because the target changed lanes or was already
/// behind, would only carry the car away from it: it is given up, and following brings the car back behind. Short of
/// that, the ram follows a target that dodges into another lane.
void PlayerCar::Ram() {
    if (!m_targetCar) {
        return;
    }
    if (m_targetCar->Object().Position().z <= Object().Position().z) {
        CompleteRam(false, false);
        return;
    }
    FollowTargetLane();
}

void PlayerCar::CompleteRam(bool hit, bool crashed) {
    if (GetCurrentState() != CopCarState::RAM) {
        return;
    }
    m_ramCoroutine.Stop();
    Brelvo::TriggerHaptics(HapticType::HEAVY);
    if (hit) {
        StartScreenShake();
    }
    if (crashed) {
        AudioPlayer::Stop(ProjectAudioChannels::CHANNEL_DRIVING);
        GameplayEvents::SendDriverCompiling();
        HandleRamCompleting();
    } else {
        EndRam();
        if (!hit) {
            GameplayEvents::SendRamMissed(); // the buttons stay for another try, and the player must know why
        }
    }
}

void PlayerCar::HandleRamCompleting() {
    m_copCarStateMachine.SetState(CopCarState::WAIT);
    m_targetCar->SetSpeed(0);
    SetSpeed(0);
    GameplayEvents::SendStopCarsBehindPlayer(*m_targetCar);
    GameplayEvents::SendFinishedRam();
    GameplayEvents::SendClearRoadEvent();
    StartRoutine(CoroutineUtils::Delay(LocalTuning().sceneTransitionTime, {this, &PlayerCar::CheckMiniGameComplete}));
}

void PlayerCar::CheckMiniGameComplete() {
    if (!ProgressionManager::Instance()->CheckLevelComplete()) {
        EndPatrolAfterAdvert(AdLocations::InterstitialLocations::AFTER_RAMMING);
        m_copCarStateMachine.SetState(CopCarState::WAIT);
    }
    CameraManager::Instance()->GetCurrentCamera()->lookAt = nullptr;
}

void PlayerCar::OnTriggerEnter(Collider& other) {
    const Ref<Car> car = other.GetComponent<Car>();
    if (!car || car->Crashed()) {
        return;
    }
    AudioPlayer::Play(AudioPlayer::Sounds::PURSUIT_CAR_COLLISION);
    if (!m_isDrivenByPursuit && !m_ramming && !car->IsChaseCar()) {
        Brelvo::TriggerHaptics(HapticType::HEAVY);
        car->HandleBeingHit(true, true, false);
    }
}

void PlayerCar::ShowLights() {
    if (!std::exchange(m_isShowingLights, true)) {
        AudioPlayer::Play(AudioPlayer::Sounds::PURSUIT_CAR_SIRENS);
    }
    std::ranges::for_each(m_lightController, &PoliceLightController::TurnOnLights);
}

void PlayerCar::HideLights() {
    if (std::exchange(m_isShowingLights, false)) {
        AudioPlayer::Stop(ProjectAudioChannels::CHANNEL_BACKGROUND);
    }
    std::ranges::for_each(m_lightController, &PoliceLightController::TurnOffLights);
}

void PlayerCar::ChangeToPursuitCam() {
    CameraManager& cameras = *CameraManager::Instance();
    cameras.ChangeCam(CameraManager::CameraLocation::CAR_PATROL_PURSUIT);
    cameras.GetCurrentCamera()->lookAt = m_targetCar ? m_targetCar->CarHolder() : nullptr;
}

void PlayerCar::StartScreenShake() {
    SetPursuitShake(LocalTuning().ramCameraShake);
    StartRoutine(CoroutineUtils::Delay(LocalTuning().ramCameraShakeTime, {this, &PlayerCar::EndScreenShake}));
}

void PlayerCar::EndScreenShake() {
    SetPursuitShake(0);
}

void PlayerCar::ShadowColour() {
    if (const auto& lighting = ThemeManager::Instance()->ActiveLightingData(); lighting && m_shadow) {
        m_shadow->SetColor(lighting->playerShadowColour);
    }
}

Ref<SceneObject> PlayerCar::ChaseCamPos() const {
    return FirstActive(m_chaseCameraPositions);
}

Ref<SceneObject> PlayerCar::ChaseCamLookAt() const {
    return FirstActive(m_chaseCameraLookAts);
}

void PlayerCar::RotateWheels(float /*speed*/) {
    GameplayEvents::SendRotatePlayerWheelEvent(Time::DeltaTime() * LocalTuning().wheelRotationSpeed);
}

void PlayerCar::DriveOffWheelRot() {
    GameplayEvents::SendRotatePlayerWheelEvent(WHEEL_ROT_SPEED);
}

} // namespace pw

/*
 * Runs the roadside scene from the parked car to the return to the road. OnStart leads through
 * StartMinigame to Config, which places the car, spawns the driver and starts the camera's walk;
 * from there callbacks carry the scene on. The end of the walk makes the driver react and opens
 * the window, which brings up the interrogation UI. The first UIButtonPressEvent for the
 * interrogation fixes m_choice, and PlayOutChoice stages it after an ad. ReportActionComplete then
 * leads to CompleteMiniGame and, unless the level is complete, back to GameFlow.
 */
#include "game/minigames/interrogation/InterrogationMinigame.h"

#include "core/AdLocations.h"
#include "core/Brelvo.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/fields/Fields.h"
#include "engine/resources/Template.h"
#include "game/common/GameFlow.h"
#include "game/common/GameplayEvents.h"
#include "game/common/Tuning.h"
#include "game/common/audio/AudioPlayer.h"
#include "game/common/progress/ProgressionManager.h"
#include "game/minigames/interrogation/PoliceCameraController.h"
#include "game/patrol/cameras/CameraManager.h"
#include "game/patrol/drivers/CharacterController.h"
#include "game/patrol/drivers/Driver.h"
#include "game/patrol/drivers/HandOverManager.h"
#include "game/patrol/feedback/ResultsFlavourTextManager.h"
#include "game/patrol/themes/ThemeManager.h"
#include "game/patrol/traffic/Car.h"
#include "kit/tween/CoroutineUtils.h"

namespace pw {

namespace {

constexpr float HEIGHT_OFFSET = 0;
constexpr float TIME_FOLLOWTIME = 1; // seconds for which the officer watches the car leave

} // namespace

PW_REGISTER(InterrogationMinigame);

void InterrogationMinigame::Describe(Fields<InterrogationMinigame>& fields) {
    fields.Inherit<Minigame>();
    fields.Add("carSpawn", &InterrogationMinigame::m_carSpawn);
    fields.Add("cameraPosition", &InterrogationMinigame::m_cameraPosition);
    fields.Add("cameraAttach", &InterrogationMinigame::m_cameraAttach);
    fields.Add("nightLight", &InterrogationMinigame::m_nightLight);
    fields.Add("sceneSpawn", &InterrogationMinigame::m_sceneSpawn);
    fields.Add("sceneBackUp", &InterrogationMinigame::m_sceneBackUp);
}

void InterrogationMinigame::OnCreate() {
    GameplayEvents::UIButtonPressEvent.Add(this, &InterrogationMinigame::OnButtonPressed);
    SpawnScene();
}

void InterrogationMinigame::SpawnScene() {
    const ThemeManager& themes = *ThemeManager::Instance();
    const std::shared_ptr<ThemeData>& theme = themes.ActiveThemeData();
    // There may be no active theme, or one without an environment; both cases fall back on the set
    // already in the scene.
    if (theme && theme->interrogationEnvironment) {
        Instantiate(theme->interrogationEnvironment, m_sceneSpawn)
            ->SetLocalPosition(theme->interrogationEnvironmentLocalSpawnPos);
    } else {
        m_sceneBackUp->SetActive(true);
    }
    m_nightLight->SetActive(themes.IsDark());
}

void InterrogationMinigame::OnStart() {
    Minigame::OnStart();
    StartMinigame();
}

void InterrogationMinigame::StartMinigame() {
    Minigame::StartMinigame();
    CameraManager::Instance()->ChangeCam(CameraManager::CameraLocation::INTERROGATION);
    Config(*HandOverManager::Instance()->StoredCar());
    AudioPlayer::Stop(ProjectAudioChannels::CHANNEL_DRIVING);
    AudioPlayer::Stop(ProjectAudioChannels::CHANNEL_BACKGROUND);
    AudioPlayer::Play(AudioPlayer::Sounds::INTERROGATION_CAR_IDLE);
}

void InterrogationMinigame::Config(Car& car) {
    GameFlow::Get()->ShowSkyline(false);
    m_spawnedCar = car;
    // Parented first, since the local position and rotation below are relative to m_carSpawn.
    car.Object().SetParent(m_carSpawn);
    car.Object().SetLocalPosition(Vec3(0));
    car.Object().SetLocalRotation(NO_ROTATION);
    car.LockMovement();
    car.TurnOffSkidMarks();
    car.ToggleOutline(false);

    m_driverData = car.CarDriver();
    m_spawnedCharacter = car.SetIdleAndSpawnCharacter();
    m_spawnedCharacter->Object().SetActive(true);

    // Comes after the spawn, because the character's head sets the height of the camera.
    StartCameraFollow();
    GetComponentInChildren<PoliceCameraController>()->PlayWalkInAnimation(
        car.CarType(), {this, &InterrogationMinigame::SetCharacterToLookAtCop});
}

/// The figure's head marker keeps still while it acts, so a camera set to its height stays level with it.
void InterrogationMinigame::StartCameraFollow() {
    SceneObject& figure = m_spawnedCharacter->Object();
    // With m_cameraPosition at (2, 5, 3) and the head at height 1.4, the eye is at (2, 1.4, 3). If
    // the figure stands at height 0.5, the look-at offset is 0.9 up, so the camera also aims at
    // height 1.4 and its view is level.
    Vec3 eye = m_cameraPosition->Position();
    eye.y = m_spawnedCharacter->Head()->Position().y + HEIGHT_OFFSET;
    m_cameraAttach->SetPosition(eye);

    m_targetCam = CameraManager::Instance()->GetCamera(CameraManager::CameraLocation::INTERROGATION);
    m_targetCam->follow = m_cameraAttach;
    m_targetCam->lookAt = figure;
    m_targetCam->lookAtOffset = Axis::UP * (eye.y - figure.Position().y);
    m_targetCam->Snap();
}

void InterrogationMinigame::StopCameraFollow() {
    // The camera stops turning after the car: the target is dropped, and the angles reached by now
    // are kept as its rotation.
    m_targetCam->lookAt = nullptr;
    m_targetCam->followRotation = m_targetCam->Object().EulerAngles();
}

void InterrogationMinigame::SetCharacterToLookAtCop() {
    m_spawnedCharacter->PlaySitLookAt(
        {this,
         [this] { StartRoutine(CoroutineUtils::WaitForEndOfFrame({this, &InterrogationMinigame::CharacterReact})); }});
    // Started alongside the driver's look, not after it. The window's callback sends the event
    // that InterrogationGameScreen::ShowQuestion waits for, so the UI does not depend on the
    // reaction having ended.
    m_spawnedCar->OpenWindow([] { GameplayEvents::SendShowInteroUIEvent(); });
}

void InterrogationMinigame::CharacterReact() {
    // IdleLookAt switches on the same crime type, so the idle that follows matches the reaction.
    const Callback<> idle{this, &InterrogationMinigame::IdleLookAt};
    switch (m_driverData->driverReaction.crimeType) {
    case CrimeType::GOOD: m_spawnedCharacter->PlayReactionFriendly(idle); break;
    case CrimeType::NEUTRAL: m_spawnedCharacter->PlayReactionNeutral(idle); break;
    case CrimeType::BAD: m_spawnedCharacter->PlayReactionBad(idle); break;
    }
}

void InterrogationMinigame::IdleLookAt() {
    switch (m_driverData->driverReaction.crimeType) {
    case CrimeType::GOOD: m_spawnedCharacter->PlayHappyLookAtIdle(); break;
    case CrimeType::NEUTRAL: m_spawnedCharacter->PlaySitLookIdle(); break;
    case CrimeType::BAD: m_spawnedCharacter->PlayNervousLookAtIdle(); break;
    }
}

void InterrogationMinigame::OnButtonPressed(PlayerChoice buttonType, MinigameType type) {
    // Choices for other minigames are ignored, and so is a second choice, which would otherwise
    // start another ad and stage the scene again.
    if (type == MinigameType::INTERROGATION && !m_choice) {
        // Stored before the ad, because PlayOutChoice takes no argument and reads the choice from
        // here.
        m_choice = buttonType;
        Brelvo::ShowInterstitialAd(AdLocations::InterstitialLocations::AFTER_INTERROGATION,
                                   {this, &InterrogationMinigame::PlayOutChoice});
    }
}

void InterrogationMinigame::PlayOutChoice() {
    const PlayerChoice choice = m_choice.value_or(PlayerChoice::LET_GO);
    const Callback<> report{this, &InterrogationMinigame::ReportActionComplete};
    if (choice == PlayerChoice::FINE) {
        AudioPlayer::Play(AudioPlayer::Sounds::INTERROGATION_FINE);
        // A fine is staged in two parts: the ticket animation first, then FinishTicket, which
        // records the decision and sends the car away.
        m_spawnedCharacter->PlayAngryTicket({this, &InterrogationMinigame::FinishTicket});
    } else if (choice == PlayerChoice::ARREST) {
        AudioPlayer::Play(AudioPlayer::Sounds::INTERROGATION_ARREST);
        ResultsFlavourTextManager::Instance()->RecordDecision(choice);
        m_spawnedCharacter->PlayArrested(report);
    } else {
        // LET_GO and BRIBE both come here, and completion is reported when the drive-off animation
        // calls back.
        ResultsFlavourTextManager::Instance()->RecordDecision(choice);
        SendDriverOff(report);
    }
    // Sent right after the staging is started, not at its end, so that a listener such as
    // ArrestMoment plays along with the driver.
    GameplayEvents::SendPlayerChoiceEvent(choice, true, MinigameType::INTERROGATION);
}

void InterrogationMinigame::FinishTicket() {
    ResultsFlavourTextManager::Instance()->RecordDecision(PlayerChoice::FINE);
    ReportActionComplete();
    // The callback is empty because completion was reported just above; passing the report again
    // would run CompleteMiniGame twice.
    SendDriverOff({});
}

void InterrogationMinigame::SendDriverOff(Callback<> onComplete) {
    AudioPlayer::Play(AudioPlayer::Sounds::INTERROGATION_LEAVE_INTERROGATION);
    m_spawnedCharacter->PlayDriveOff(std::move(onComplete));
    m_spawnedCar->DriveOff();
    StartRoutine(CoroutineUtils::Delay(TIME_FOLLOWTIME, {this, &InterrogationMinigame::StopCameraFollow}));
}

void InterrogationMinigame::ReportActionComplete() {
    StartRoutine(
        CoroutineUtils::Delay(LocalTuning().sceneTransitionTime, {this, &InterrogationMinigame::CompleteMiniGame}));
}

void InterrogationMinigame::CompleteMiniGame() {
    // When the level is complete this class does no more: neither the ad nor MinigameComplete
    // follows from here.
    if (!ProgressionManager::Instance()->CheckLevelComplete()) {
        Brelvo::ShowInterstitialAd(AdLocations::InterstitialLocations::BEFORE_END,
                                   {this, &InterrogationMinigame::BeforeEndIntFinished});
    }
}

void InterrogationMinigame::BeforeEndIntFinished() {
    // StartMinigame stopped the driving channel, so the driving sound is started again for the
    // road.
    AudioPlayer::Play(AudioPlayer::Sounds::PATROL_NORMAL_DRIVING);
    GameplayEvents::SendForceCarsToSameSpeed(false, 0);
    GameFlow::Get()->MinigameComplete();
}

} // namespace pw

/*
 * Starts the pursuit, then waits for the catch, the time limit or the limit of crashes.
 * `m_complete` and `m_failed` hold the verdict, which other classes read through `IsUndecided`. On
 * a loss, `Fail` sends the suspect off and a delayed `FinishedScaping` returns to the patrol. On a
 * catch, the `SuspectCaught` event starts a fade, `ShowTheCatch` settles the verdict and turns the
 * camera, and `CompleteMiniGame` follows after a delay.
 */
#include "game/minigames/pursuit/ChaseMinigame.h"

#include "engine/camera/VirtualCamera.h"
#include "engine/fields/Fields.h"
#include "engine/scene/Time.h"
#include "game/common/GameFlow.h"
#include "game/common/GameplayEvents.h"
#include "game/common/LevelFlow.h"
#include "game/common/Tuning.h"
#include "game/common/audio/AudioPlayer.h"
#include "game/common/progress/ProgressionManager.h"
#include "game/common/screens/PopUpFadeTransition.h"
#include "game/minigames/pursuit/ChopperCam.h"
#include "game/minigames/pursuit/PlayerChaseCar.h"
#include "game/patrol/cameras/CameraManager.h"
#include "game/patrol/drivers/HandOverManager.h"
#include "game/patrol/feedback/ResultsFlavourTextManager.h"
#include "game/patrol/player/PlayerCar.h"
#include "game/patrol/themes/ThemeManager.h"
#include "game/patrol/traffic/CarManager.h"
#include "kit/tween/CoroutineUtils.h"

namespace pw {

namespace {

constexpr float SPEED_MULTIPLIER = 6; // of a suspect who has got away
constexpr float DELAY = 2;            // seconds for which the player watches that

} // namespace

PW_REGISTER(ChaseMinigame);

void ChaseMinigame::Describe(Fields<ChaseMinigame>& fields) {
    fields.Inherit<Minigame>();
}

void ChaseMinigame::OnCreate() {
    GameplayEvents::SuspectCaught.Add(this, &ChaseMinigame::OnSuspectCaught);
    GameplayEvents::MinigameLose.Add(this, &ChaseMinigame::LeaveTheCab);
}

void ChaseMinigame::OnStart() {
    Minigame::OnStart();
    StartMinigame();
}

void ChaseMinigame::StartMinigame() {
    Minigame::StartMinigame();
    // The verdict is asked for when the callback runs, not when it is made, so a pursuit decided
    // by then sends false.
    CameraManager::Instance()->ChangeCam(CameraManager::CameraLocation::CHASE,
                                         {this, [this] { GameplayEvents::SendInFirstPersonView(IsUndecided()); }});
    CarManager::GetCurrentPlayerCar()->ShowLights();
    SetSuspectRunning();
}

void ChaseMinigame::SetSuspectRunning() {
    // The suspect must be stored before the pursuit starts: it is used at once, and the later
    // steps here work on this reference.
    m_car = HandOverManager::Instance()->StoredCar();
    m_car->ScanComplete();
    m_car->TryToEscape(true);
    m_car->MarkAsChase(true);
    m_car->EnableTarget(true);
    m_car->SetChaseSpotlight(ThemeManager::Instance()->IsDark());
    m_car->SetNewSpeed(RemoteTuning().chaseSettings->suspectChaseSpeed);
    m_car->SetAcceleration(LocalTuning().suspectChaseAccel);
}

void ChaseMinigame::OnUpdate() {
    // The clock advances inside the condition, after the verdict is tested, so it stands still
    // once the pursuit is decided.
    if (IsUndecided() && (m_runningTime += Time::DeltaTime()) > RemoteTuning().chaseSettings->failTime) {
        Fail();
    }
}

void ChaseMinigame::PlayerCollision() {
    // With `failHits` at 3, two crashes are only counted and the third loses the pursuit.
    if (IsUndecided() && ++m_collisionCount >= RemoteTuning().chaseSettings->failHits) {
        Fail();
    }
}

void ChaseMinigame::Fail() {
    // Set before the event goes out, so that a listener that asks `IsUndecided` gets false, and
    // neither the clock nor a crash can bring the pursuit here again.
    m_failed = true;
    m_car->SetNewSpeed(RemoteTuning().chaseSettings->suspectChaseSpeed * SPEED_MULTIPLIER);
    GameplayEvents::SendSuspectEscaped();
    LeaveTheCab();
    StartRoutine(CoroutineUtils::Delay(DELAY, {this, &ChaseMinigame::FinishedScaping}));
}

void ChaseMinigame::LeaveTheCab() {
    GameplayEvents::SendInFirstPersonView(false);
    CameraManager::Instance()->ChangeCam(CameraManager::CameraLocation::CAR_PATROL);
}

void ChaseMinigame::FinishedScaping() {
    m_car->EnableTarget(false);
    m_car->MarkAsChase(false);
    m_car->ToggleOutline(false);
    m_car->Object().SetActive(false);
    HandOverManager::Instance()->StoreCar(nullptr);
    // Among the listeners are `PlayerChaseCar::EndPursuit`, which gives the car back to the
    // patrol, and `LeaveTheCab`, which thus runs a second time after a loss.
    GameplayEvents::SendMinigameLoseEvent();
    LevelFlow::Get()->LoadMinigame(MinigameType::PATROL, {});
    LevelFlow::Get()->CompleteRobbery();
}

void ChaseMinigame::OnSuspectCaught() {
    if (!m_failed) {
        PopUpFadeTransition::Fade({this, &ChaseMinigame::ShowTheCatch});
    }
}

/// A pursuit ends one way only: it can still be lost while the picture fades, and no longer once it has been scored.
void ChaseMinigame::ShowTheCatch() {
    if (m_failed) {
        return;
    }
    SetComplete();
    // This is also the cue on which `PlayerChaseCar` brakes, if it has not yet, and may place the
    // patrol car beside the suspect.
    GameplayEvents::SendPlayerChoiceEvent(PlayerChoice::CHASE, true, MinigameType::CHASE);
    ResultsFlavourTextManager::Instance()->RecordDecision(PlayerChoice::CHASE);
    GameplayEvents::SendStopCarsBehindPlayer(*m_car); // or they would drive through the picture, and the wreck
    ChopperCam();
    ReportActionComplete();
}

void ChaseMinigame::ChopperCam() {
    AudioPlayer::Play(AudioPlayer::Sounds::PURSUIT_HELICOPTER);
    GameplayEvents::SendInFirstPersonView(false);
    const Ref<VirtualCamera> shot = CameraManager::Instance()->GetCamera(CameraManager::CameraLocation::CHASE);
    // Inside this class the bare name means the method, so the component's type has to be
    // qualified.
    shot->GetComponent<pw::ChopperCam>()->Enable(true);
    m_car->EnableTarget(false);
}

void ChaseMinigame::ReportActionComplete() {
    StartRoutine(CoroutineUtils::Delay(LocalTuning().sceneTransitionTime, {this, &ChaseMinigame::CompleteMiniGame}));
}

void ChaseMinigame::CompleteMiniGame() {
    // Sent before the level is checked, so that its listeners hear of the win whether or not the
    // level ends with it.
    GameplayEvents::SendMinigameWinEvent();
    if (ProgressionManager::Instance()->CheckLevelComplete()) {
        return;
    }
    LevelFlow::Get()->CompleteRobbery();
    GameplayEvents::SendForceCarsToSameSpeed(false, 0);
    GameFlow::Get()->MinigameComplete();
}

/// After a catch this runs behind the fade, so the start screen opens on a patrol that is under way again.
void ChaseMinigame::CleanUp() {
    // A lost pursuit is wound up by `Fail` and `FinishedScaping`, so only a catch is dealt with
    // here.
    if (m_failed || LevelFlow::Get()->GetCurrentStage() != MinigameType::PATROL) {
        return;
    }
    AudioPlayer::Stop(ProjectAudioChannels::CHANNEL_EVENT);
    AudioPlayer::Play(AudioPlayer::Sounds::PATROL_NORMAL_DRIVING);
    CameraManager::Instance()->CutTo(CameraManager::CameraLocation::CAR_PATROL);
    // Does nothing if the start of another minigame has already ended the pursuit.
    CarManager::GetCurrentPlayerCar()->GetComponent<PlayerChaseCar>()->EndPursuit();
}

} // namespace pw

/*
 * Runs the reticle as a state machine: SEARCHING looks for a plate under the held pointer,
 * SCANNING fills the bar, SCANNED locks the car, and WAITING, which has no handlers, leaves it
 * idle. OnUpdate drives the machine, while events from the pedal, the shop and the stage switches
 * move it between states from outside. m_targetNumberPlate carries the plate from Search through
 * Scan to Lock, and on to the decisions about its driver. Search picks a plate only while
 * m_canScan and m_isOnPatrol are set and m_isFadedOut is not.
 */
#include "game/patrol/scanner/ScannerController.h"

#include "core/AdLocations.h"
#include "core/Brelvo.h"
#include "engine/fields/Fields.h"
#include "engine/input/Input.h"
#include "engine/render/renderers/LineRenderer.h"
#include "engine/render/renderers/SpriteRenderer.h"
#include "engine/scene/Time.h"
#include "game/common/GameFlow.h"
#include "game/common/GameplayEvents.h"
#include "game/common/Tuning.h"
#include "game/common/audio/AudioPlayer.h"
#include "game/patrol/drivers/Driver.h"
#include "game/patrol/drivers/HandOverManager.h"
#include "game/patrol/player/PlayerCar.h"
#include "game/patrol/scanner/NumberPlate.h"
#include "game/patrol/traffic/CarManager.h"
#include "game/rewards/shop/CarShop.h"
#include "kit/AnimatorHelper.h"
#include "kit/touch/VirtualJoystick.h"
#include "kit/tween/CoroutineUtils.h"
#include "settings/patrol/ScannerSettings.h"
#include "settings/patrol/TrafficSettings.h"

namespace pw {

namespace {

using enum ScannerController::ScannerStates;

constexpr float TIME_MAXLOOPEDTIME = 2;
constexpr float SMOOTH_FOLLOW_PLATE_DAMP = 0.2f;
constexpr float STRAIGHT_FOLLOW_PLATE_DAMP = 0;
constexpr float DISTANCE_TO_MOVE_TO_CAR = 30;

constexpr std::string_view ANIM_IDLETOSCANNING = "IdleToScanning";
constexpr std::string_view ANIM_SCANNINGTOIDLE = "ScanningToIdle";

} // namespace

PW_REGISTER(ScannerController);

void ScannerController::Describe(Fields<ScannerController>& fields) {
    fields.Add("scannerBox", &ScannerController::m_scannerBox);
    fields.Add("scannerImage", &ScannerController::m_scannerImage);
    fields.Add("scaleSpeed", &ScannerController::m_scaleSpeed);
    fields.Add("raycastLayer", &ScannerController::m_raycastLayer);
    fields.Add("carRayCastLayer", &ScannerController::m_carRayCastLayer);
    fields.Add("numberPlate", &ScannerController::m_numberPlate);
    fields.Add("hittingPlate", &ScannerController::m_hittingPlate);
    fields.Add("notHittingPlate", &ScannerController::m_notHittingPlate);
    fields.Add("fadeTime", &ScannerController::m_fadeTime);
    fields.Add("lineRenders", &ScannerController::m_lineRenders);
    fields.Add("sprites", &ScannerController::m_sprites);
    fields.Add("hapticsTimer", &ScannerController::m_hapticsTimer);
    fields.Add("playerCar", &ScannerController::m_playerCar);
    fields.Add("scannerPosition", &ScannerController::m_scannerPosition);
}

void ScannerController::OnCreate() {
    m_animatorHelper = GetComponent<AnimatorHelper>();
    GetComponent<VirtualJoystick>()->RegisterControllable(this);
    // A starting value only: Search overwrites it whenever it runs.
    m_scannerTargetDistance = RemoteTuning().scannerSettings->scannerDistance;

    m_stateMachine.RegisterState(SEARCHING, {this, &ScannerController::EnterSearching},
                                 {this, &ScannerController::Search});
    m_stateMachine.RegisterState(SCANNING, {this, &ScannerController::EnterScanning}, {this, &ScannerController::Scan});
    // There is no update handler, as the lock is done once on entry. The exit handler ends the
    // plate following, whichever state comes next.
    m_stateMachine.RegisterState(SCANNED, {this, &ScannerController::Lock}, {},
                                 {this, [this] { m_followPlate = false; }});
    // ActivateScanner acts only from this state, and m_canScan starts out false, so releasing the
    // accelerator does nothing until that flag has been set.
    m_stateMachine.SetState(WAITING);

    GameplayEvents::UIButtonPressEvent.Add(this, &ScannerController::HandleUIButton);
    GameplayEvents::AcceleratorPressed.Add(this, &ScannerController::DeActivateScanner);
    GameplayEvents::AcceleratorReleased.Add(this, &ScannerController::ActivateScanner);
    GameplayEvents::FinishedRam.Add(this, [this] { TargetDriver().CheckBribe(); });
    GameplayEvents::ShowDriverInfoEvent.Add(this, &ScannerController::OnDriverShown);
    GameplayEvents::MinigameStarted.Add(this, &ScannerController::OnMinigameStarted);
    GameplayEvents::MinigameLose.Add(this, &ScannerController::EnableScanner);
    GameplayEvents::VIPNoThanks.Add(this, &ScannerController::EnableScanner);
    ObjectCustomisationEvents::ObjectCustomisationScreenShown.Add(this, &ScannerController::OnShopShown);
}

void ScannerController::OnShopShown(bool shown) {
    // Opening the shop leaves this flag set, so the call that closes it gets past the check too.
    // After DeActivateScanner the flag is false, and the shop then leaves the scanner alone.
    if (m_shouldScannerBeActive) {
        m_stateMachine.SetState(shown ? WAITING : SEARCHING);
        m_canScan = !shown;
        Object().SetActive(!shown);
        m_stateMachine.Update(); // the search has to begin anew, or a fade-in that was cut short would never end
    }
}

void ScannerController::OnUpdate() {
    m_stateMachine.Update();
    // Copied after the update, so that during it m_input and m_lastInput are one frame apart and
    // FillBar can add up the movement between them.
    m_lastInput = m_input;
}

void ScannerController::OnMinigameStarted(MinigameType type) {
    // Written for every type, before the early return: the start of another minigame has to clear
    // it, as it is what keeps Search from picking a plate there.
    m_isOnPatrol = type == MinigameType::PATROL;
    if (!m_isOnPatrol) {
        return;
    }
    if (IsState(SEARCHING)) {
        ShowReticle(); // kept out of sight on the start screen, and searching since the road came back
    }
    if (GameFlow::Get()->CanUserInteract()) {
        EnableScanner();
    }
}

void ScannerController::OnDriverShown(const std::shared_ptr<Driver>& driver) {
    if (driver->Is(DriverData::SpecialDrivers::ROBBER)) {
        DeActivateScanner();
    }
}

void ScannerController::ActivateScanner() {
    // A release in the middle of a search, a scan or a lock changes nothing, because only WAITING
    // passes.
    if (m_canScan && IsState(WAITING)) {
        m_stateMachine.SetState(SEARCHING);
        m_shouldScannerBeActive = true;
    }
}

void ScannerController::EnableScanner() {
    m_canScan = true;
    ActivateScanner();
}

void ScannerController::DeActivateScanner() {
    if (!m_isFadedOut) {
        StopScanningCar();
        FadeOutScaner({this, [this] { m_isFadedOut = true; }});
        // Has to follow StopScanningCar, which goes to SEARCHING on its way. The flag below is
        // cleared last for the same reason: EnterSearching raises it, and closing the shop would
        // then start the search again.
        m_stateMachine.SetState(WAITING);
        m_shouldScannerBeActive = false;
    }
}

void ScannerController::StartScanning() {
    if (m_isOnPatrol) {
        FadeInScanner({this, &ScannerController::ReturnToSearching});
        return;
    }
    // The road comes back behind the start screen after a stop: the reticle appears with the tap that drives on.
    m_isFadedOut = true;
    // Hidden at once instead of by a fade. The search runs on without picking plates until
    // OnMinigameStarted calls ShowReticle.
    SetAlpha(0);
    ReturnToSearching();
}

void ScannerController::ReturnToSearching() {
    // Counterpart of the false that Search sends when it finds a plate.
    GameplayEvents::SendToggleUpgradeButtons(true);
    m_stateMachine.SetState(SEARCHING);
}

// The state changes at once, while onComplete goes with the closing animation, so the follow-up
// can arrive when the search is already under way.
void ScannerController::StopScanningCar(Callback<> onComplete) {
    GameplayEvents::SendScannerStoppedEvent();
    ReturnToSearching();
    ResetScannerNumberPlate();
    PlayFromMirroredTime(ANIM_SCANNINGTOIDLE, std::move(onComplete));
    GameplayEvents::SendScannerStoppedEvent();
}

// Ends the scan but keeps its car: in WAITING, Search does not run and cannot replace
// m_targetNumberPlate, so the decision code still reaches the driver.
void ScannerController::StopScanningCarWithFollow(Callback<> onComplete) {
    m_stateMachine.SetState(WAITING);
    ResetScannerNumberPlate();
    m_animatorHelper->Play(ANIM_SCANNINGTOIDLE, std::move(onComplete));
    GameplayEvents::SendScannerStoppedEvent();
}

void ScannerController::ResetScanner() {
    // While this is false, Search still moves the reticle but picks no plate, so a plate just lost
    // is not taken up again in the same frame.
    m_canScan = false;
    ReturnToSearching();
    StartRoutine(CoroutineUtils::Delay(0, {this, [this] { m_canScan = true; }}));
}

void ScannerController::ResetScannerNumberPlate() {
    m_numberPlate->HideNumberPlate();
    SetBar(0);
}

/// Opening and closing are each other's reverse, so either can take over from where the other has got to.
void ScannerController::PlayFromMirroredTime(std::string_view state, Callback<> onComplete) {
    // An opening that has got to 0.3 is taken over by the closing at 0.7. A normalised time above
    // 1 is clamped, which gives a start at 0 instead of a negative one.
    m_animatorHelper->Play(state, std::move(onComplete),
                           1 - Clamp01(m_animatorHelper->GetCurrentStateNormalisedTime()));
}

void ScannerController::EnterSearching() {
    m_shouldScannerBeActive = true; // also when a late callback led here, or it would go on scanning behind the shop
    SetColour(m_notHittingPlate);
    ShowReticle();
    m_playerCar->HideLights();
    // Lifts the common speed that Search imposed on the traffic when it found a plate.
    GameplayEvents::SendForceCarsToSameSpeed(false, 0);
}

void ScannerController::Search() {
    // A car found at a distance of 18 makes 18 the target distance; with none, the tuned default
    // applies.
    m_scannerTargetDistance = CheckForCar().value_or(RemoteTuning().scannerSettings->scannerDistance);
    ScannerMovement();
    // Returning before the cast also preserves m_targetNumberPlate: the last plate stays available
    // until a held pointer casts again, and that cast may replace it with null.
    if (!Input::GetPointer().isDown || !m_isOnPatrol || !m_canScan || m_isFadedOut) {
        return;
    }
    m_targetNumberPlate = RaycastToNumberPlate(false);
    if (m_targetNumberPlate) {
        GameplayEvents::SendForceCarsToSameSpeed(true, LocalTuning().defaultPlayerSpeed);
        m_stateMachine.SetState(SCANNING);
        // The distance now comes from the plate just found, no longer from the car cast above.
        m_scannerTargetDistance = DistanceToTarget();
        GameplayEvents::SendToggleUpgradeButtons(false);
    }
}

void ScannerController::EnterScanning() {
    AudioPlayer::Play(AudioPlayer::Sounds::PATROL_SCAN_STARTED);
    GameplayEvents::SendScannerStarted();
    // StartScan goes with the end of the opening animation, so listeners hear of the scanner
    // starting first and of the scanning itself only once the reticle is open.
    PlayFromMirroredTime(ANIM_IDLETOSCANNING, {this, &ScannerController::StartScan});
    // FillBar stores its progress in the plate, so a scan broken off at 0.6 goes on from 0.6.
    SetBar(m_targetNumberPlate ? m_targetNumberPlate->GetScanPercentage() : 0);
    m_totalInputDuringScan = 0;
}

void ScannerController::StartScan() {
    // Scan clears the plate when the aim slips off it, which can happen while the opening
    // animation still plays.
    if (!m_targetNumberPlate) {
        m_stateMachine.SetState(SEARCHING);
        return;
    }
    GameplayEvents::SendScanningStarted(*TargetDriver().carModel);
    SetBar(m_targetNumberPlate->GetScanPercentage());
    m_showScanning = true;
    m_numberPlate->Config(m_targetNumberPlate->GetDriver());
}

void ScannerController::Scan() {
    if (m_showScanning && m_targetNumberPlate) {
        FillBar();
    }
    ScannerMovement();
    // Sliding onto a neighbouring plate counts as a loss too, since only the same plate passes.
    // Without a target the cast is skipped.
    if (!m_targetNumberPlate || RaycastToNumberPlate(true) != m_targetNumberPlate) {
        StopScanningCar({this, &ScannerController::ResetScanner});
        m_targetNumberPlate = nullptr;
    }
}

void ScannerController::FillBar() {
    // The bar's own scale is the running total. At a speed of 3 and a frame of 0.02 seconds, 0.5
    // becomes 0.56. The clamp ends it at exactly 1, which the check below accepts.
    const float progress = Clamp01(m_scannerImage->LocalScale().x + m_scaleSpeed * Time::DeltaTime());
    SetBar(progress);
    m_targetNumberPlate->SetScanPercentage(progress);
    if (progress >= 1) {
        Brelvo::ShowInterstitialAd(AdLocations::InterstitialLocations::AFTER_SCAN);
        m_stateMachine.SetState(SCANNED);
    }
    Haptics(progress);

    // Adds up the length of the path, not the offset: 3 units to the right and 3 back make 6, so
    // jitter counts towards pulling away as well.
    m_totalInputDuringScan += glm::distance(m_input, m_lastInput);
    const bool hasPulledAway = m_totalInputDuringScan >= LocalTuning().scannerUnlockInputDistance;
    if (hasPulledAway) {
        GameplayEvents::SendForceCarsToSameSpeed(false, 0);
        StopScanningCar({this, &ScannerController::ReturnToSearching});
    }
}

void ScannerController::Haptics(float progress) {
    // Only one wait runs at a time. The curve is read when a wait starts, so new progress affects
    // the pulse after the one already pending.
    if (!m_hapticsWait.IsRunning()) {
        m_hapticsWait = StartRoutine(CoroutineUtils::Delay(m_hapticsTimer.Evaluate(progress),
                                                           [] { Brelvo::TriggerHaptics(HapticType::MEDIUM); }));
    }
}

void ScannerController::Lock() {
    m_targetNumberPlate->SetAsScanned();
    // Comes before the driver is announced, because its event may change the driver. The lines
    // below then read the plate as it is afterwards.
    CountGoodDrivers();

    Car& car = *TargetDriver().carModel;
    AudioPlayer::Play(AudioPlayer::Sounds::PATROL_SCAN_COMPLETE);
    GameplayEvents::SendShowDriverInfoEvent(m_targetNumberPlate->GetDriver());
    GameplayEvents::SendScannedCar(car);
    // HandleLettingGo falls back on this stored car when there is no target plate.
    HandOverManager::Instance()->StoreCar(car);
    car.OrderCarToSlowDown();
    car.ToggleOutline(true);
    m_playerCar->SetTargetCar(car);
    m_playerCar->ForceToDefaultSpeed();
    // Each lock starts a fresh exchange. A count left over would make this driver comply too
    // early, and a leftover m_pullOverComplete would keep WillNowComply false.
    m_requestCount = 0;
    m_pullOverComplete = m_movingToTargetCar = false;

    m_followPlate = true;
    // At exactly 30 the patrol car does not close in; beyond that it does, unless the driver is a
    // RUNNER. Closing in goes with a damping of 0, staying back with 0.2.
    const bool closesIn =
        DistanceToTarget() > DISTANCE_TO_MOVE_TO_CAR && !TargetDriver().Is(DriverData::SpecialDrivers::RUNNER);
    m_timeSmoothdampnumberplatefollow = closesIn ? STRAIGHT_FOLLOW_PLATE_DAMP : SMOOTH_FOLLOW_PLATE_DAMP;
    if (closesIn) {
        MoveToBehindTargetCar({});
    }
}

/// After a run of harmless drivers, this one turns out to be an offender after all.
void ScannerController::CountGoodDrivers() {
    // With a limit of 3, the third harmless driver in a row raises the override event and the
    // count restarts. A bad driver in between sets it back to 0.
    if (CarManager::IsBadDriver(TargetDriver().crimes)) {
        m_greensScannedInARow = 0;
    } else if (++m_greensScannedInARow >= RemoteTuning().trafficSettings->replaceDriverEveryXGoodScans) {
        GameplayEvents::SendOverrideCars(*TargetDriver().carModel);
        m_greensScannedInARow = 0;
    }
}

Driver& ScannerController::TargetDriver() const {
    // Neither the plate nor its driver is checked here, so callers need a target plate before they
    // ask.
    return *m_targetNumberPlate->GetDriver();
}

Routine ScannerController::LoopAction(Callback<> action) {
    // Acts before it waits, so the first call comes without delay. With frames of 0.5 seconds the
    // action runs four times, at 0, 0.5, 1 and 1.5.
    for (float seconds = 0; seconds < TIME_MAXLOOPEDTIME; seconds += Time::DeltaTime()) {
        action();
        co_await NextFrame();
    }
}

} // namespace pw

/*
 * Turns the player's buttons into an outcome for the locked driver. A let-go reports the choice,
 * releases the car and, after an advert, hands back to the search. Loudspeaker presses raise
 * m_requestCount, which WillNowComply weighs against the driver's pullOverRequest; once the driver
 * complies, PullOverShortly finishes the stop after a short wait.
 */
#include "core/AdLocations.h"
#include "core/Brelvo.h"
#include "game/common/GameplayEvents.h"
#include "game/common/LevelFlow.h"
#include "game/common/Tuning.h"
#include "game/common/progress/ProgressionManager.h"
#include "game/patrol/drivers/Driver.h"
#include "game/patrol/drivers/HandOverManager.h"
#include "game/patrol/feedback/ResultsFlavourTextManager.h"
#include "game/patrol/player/PlayerCar.h"
#include "game/patrol/scanner/NumberPlate.h"
#include "game/patrol/scanner/ScannerController.h"
#include "game/rewards/tools/ToolManager.h"

namespace pw {

namespace {

constexpr float FINAL_PULL_OVER_DELAY = 0.75f;
constexpr std::array REQUEST_TONES{PAInstructionSeverity::POLITE, PAInstructionSeverity::FIRM,
                                   PAInstructionSeverity::THREATENING};

} // namespace

void ScannerController::HandleUIButton(PlayerChoice choice, MinigameType type) {
    if (type != MinigameType::PATROL) {
        return;
    }
    if ((choice == PlayerChoice::RAM || choice == PlayerChoice::PA) && !m_isFadedOut) {
        FadeOutScaner();
        StopScanningCarWithFollow();
    }
    if (choice == PlayerChoice::PA) {
        HandlePARequest();
    } else if (choice == PlayerChoice::LET_GO) {
        HandleLettingGo();
    }
}

void ScannerController::HandleLettingGo() {
    // WAITING counts as well, since a loudspeaker or ram press may already have moved the scanner
    // there through StopScanningCarWithFollow.
    if (!IsState(ScannerStates::SCANNED) && !IsState(ScannerStates::WAITING)) {
        return;
    }
    ProgressionManager& progression = *ProgressionManager::Instance();
    GameplayEvents::SendForceCarsToSameSpeed(false, 0);
    ResultsFlavourTextManager::Instance()->RecordDecision(PlayerChoice::LET_GO);
    // A level is not finished by waving people on.
    GameplayEvents::SendPlayerChoiceEvent(PlayerChoice::LET_GO, !progression.WillLevelComplete(PlayerChoice::LET_GO),
                                          MinigameType::PATROL);
    progression.DelayedCheckMiniGameComplete(LocalTuning().sceneTransitionTime);

    if (m_targetNumberPlate) {
        TargetDriver().carModel->ScanComplete();
        TargetDriver().carModel->ToggleOutline(false);
    } else {
        LevelFlow::Get()->CompleteRobbery();
        if (const Ref<Car> robber = HandOverManager::Instance()->StoredCar()) {
            robber->ScanComplete();
        }
        EnableScanner();
    }
    // A move still under way may call OnBehindTarget later. With the flag down, that call makes no
    // request of a driver who has been let go.
    m_movingToTargetCar = false;
    m_playerCar->LettingTargetCarGo();
    Brelvo::ShowInterstitialAd(AdLocations::InterstitialLocations::AFTER_FOLLOW,
                               {this, &ScannerController::FollowIntComplete});
}

void ScannerController::FollowIntComplete() {
    // A reticle that is already faded out needs no closing animation before the search goes on.
    m_isFadedOut ? ReturnToSearching() : StopScanningCar({this, &ScannerController::ReturnToSearching});
}

void ScannerController::HandlePARequest() {
    if (!m_targetNumberPlate) {
        return;
    }
    m_playerCar->ShowLights();
    // An impatient second press does not wait for the patrol car, so that every press the screen counts is a request.
    OnBehindTarget();
    if (m_requestCount == 0) {
        EarlyCheckPullOver();
        // Raised before the move starts, so that OnBehindTarget finds it set even if the callback
        // comes at once.
        m_movingToTargetCar = true;
        MoveToBehindTargetCar({this, &ScannerController::OnBehindTarget});
    } else if (m_requestCount <= std::ssize(REQUEST_TONES)) {
        // The first press has no tone, so presses two to four use entries 0 to 2. After the fourth
        // the count is 4, and further presses send no request.
        GameplayEvents::SendPullOverRequestEvent(REQUEST_TONES[m_requestCount - 1]);
        CheckRequestToPullOver();
    }
}

void ScannerController::MoveToBehindTargetCar(Callback<> onComplete) {
    m_playerCar->MoveToTargetLaneAndFollowTarget(std::move(onComplete));
}

void ScannerController::OnBehindTarget() {
    // Both an early second press and the arrival behind the car lead here; the exchange lets only
    // the first of them make the request.
    if (std::exchange(m_movingToTargetCar, false)) {
        CheckRequestToPullOver();
    }
}

void ScannerController::EarlyCheckPullOver() {
    if (WillNowComply()) {
        GameplayEvents::SendDriverCompiling();
    }
}

void ScannerController::CheckRequestToPullOver() {
    // Weighed before the count goes up. With a pullOverRequest of 2, the first two checks fail at
    // counts 0 and 1, and the third succeeds at 2.
    if (WillNowComply()) {
        TargetDriver().CheckBribe();
        // Makes WillNowComply false until the next Lock, so that later presses cannot start a
        // second PullOverShortly.
        m_pullOverComplete = true;
        GameplayEvents::SendDriverCompiling();
        StartRoutine(PullOverShortly());
    }
    ++m_requestCount;
}

Routine ScannerController::PullOverShortly() {
    co_await Seconds(FINAL_PULL_OVER_DELAY);
    ResultsFlavourTextManager::Instance()->RecordDecision(PlayerChoice::PA);
    m_playerCar->SetToPullOverState();
    m_playerCar->PullOverTargetCar();
}

bool ScannerController::WillNowComply() const {
    return !m_pullOverComplete && (UseFallback() || m_requestCount >= TargetDriver().pullOverRequest);
}

bool ScannerController::UseFallback() const {
    const ToolManager& tools = *ToolManager::Instance();
    const int requests = TargetDriver().pullOverRequest;
    // There are three tones, so the count is at most 3 when it is checked, and a driver who wants
    // 4 never complies by request alone. Without RAM unlocked, such a driver yields at the first
    // check.
    return (requests > 0 && !tools.HasToolUnlocked(ToolManager::PA)) ||
           (requests > std::ssize(REQUEST_TONES) && !tools.HasToolUnlocked(ToolManager::RAM));
}

} // namespace pw

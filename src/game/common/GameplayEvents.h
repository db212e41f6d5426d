/*
 * Lists the game's events in one place, so that a sender and a listener need to share only this
 * header. Each entry gives the event's name, the name of its sending function and the types of the
 * values it carries. Listeners add a handler to the event itself, as the analytics components do
 * in OnCreate, and can remove it again with the same object and method. Several listeners can
 * follow one event, each for its own purpose.
 */
#pragma once

#include "base/Event.h"
#include "base/math/Math.h"
#include "game/common/Enums.h"
#include "game/common/Stage.h"

#include <memory>
#include <string>

namespace pw {

// Forward declarations are enough, because the events pass these types only by reference or shared
// pointer. A listener that looks inside one includes its full header itself.
class Car;
class CityCrime;
class CopCar;
struct Driver;
struct ThemeData;

/// How the parts of the game tell each other what happened, without knowing each other.
struct GameplayEvents {
    // The level and its stages
    PW_EVENT(GameStarted, SendGameStartedEvent);
    PW_EVENT(LevelGeneratedEvent, SendLevelGeneratedEvent);
    // Carries the type so that a listener can pick its own stages: PursuitAnalytics acts on CHASE
    // and ignores the rest.
    PW_EVENT(MinigameStarted, SendMinigameStarted, MinigameType);
    PW_EVENT(MinigameComplete, SendMinigameComplete, MinigameType);
    // Neither this nor MinigameLose carries a type. A listener that cares which minigame ended has
    // to remember what MinigameStarted announced.
    PW_EVENT(MinigameWin, SendMinigameWinEvent);
    PW_EVENT(MinigameLose, SendMinigameLoseEvent);
    // Distinct from LevelComplete: LevelEndAnalytics sends its report on this one, while
    // CarChaseAnalytics closes a drive on the other.
    PW_EVENT(StageComplete, SendStageCompleteEvent);
    PW_EVENT(LevelComplete, SendLevelCompleteEvent);
    PW_EVENT(GameOver, SendGameOverEvent);
    PW_EVENT(RestartedGame, SendRestartGameEvent);
    // The shared pointer comes by const reference; a listener that needs the theme after its
    // handler returns should keep a copy of the pointer.
    PW_EVENT(ThemeSelected, SendThemeSelected, const std::shared_ptr<ThemeData>&);
    PW_EVENT(CoinCollected, SendCoinCollectedEvent);

    // Decisions
    PW_EVENT(UIButtonPressEvent, SendUIButtonPressEvent, PlayerChoice, MinigameType);
    PW_EVENT(PlayerChoiceEvent, SendPlayerChoiceEvent, PlayerChoice, bool /*giveProgression*/, MinigameType);
    PW_EVENT(HidePlayerChoiceUI, SendHidePlayerChoiceUI);
    PW_EVENT(ShowInteroUIEvent, SendShowInteroUIEvent);
    PW_EVENT(ToggleUpgradeButtons, SendToggleUpgradeButtons, bool /*showButtons*/);

    // The scanner and the loudspeaker
    PW_EVENT(ScannerStarted, SendScannerStarted);
    PW_EVENT(ScannerStopped, SendScannerStoppedEvent);
    // A reference does not keep the car alive, so a listener that stores it must drop it before
    // the car is destroyed.
    PW_EVENT(ScanningStarted, SendScanningStarted, Car&);
    PW_EVENT(ScannedCar, SendScannedCar, Car&);
    // Starts a new car for the analytics: CarResultAnalytics opens its event here, and
    // LevelEndAnalytics adds one to its count. A handler may leave out the driver, as that count
    // does.
    PW_EVENT(ShowDriverInfoEvent, SendShowDriverInfoEvent, const std::shared_ptr<Driver>&);
    PW_EVENT(ShowPullOverRequestEvent, SendPullOverRequestEvent, PAInstructionSeverity);
    PW_EVENT(DriverCompiling, SendDriverCompiling);
    PW_EVENT(TargetCarPulledOver, SendTargetCarPulledOver);

    // The road
    PW_EVENT(ForceCarsToSameSpeedEvent, SendForceCarsToSameSpeed, bool /*force*/, float /*speed*/);
    PW_EVENT(ClearRoadEvent, SendClearRoadEvent);
    PW_EVENT(StopCarsBehindPlayer, SendStopCarsBehindPlayer, Car& /*targetCar*/);
    PW_EVENT(OverrideCars, SendOverrideCars, Car& /*carToReplace*/);
    // CarResultAnalytics takes this as the sign of a forced driver, and keeps that mark until its
    // next send.
    PW_EVENT(CarOverridden, SendCarOverridden, Car&);
    PW_EVENT(TooMuchZ, SendTooMuchZEvent, float /*offset*/);

    // The patrol car
    PW_EVENT(AcceleratorPressed, SendAcceleratorPressedEvent);
    PW_EVENT(AcceleratorReleased, SendAccelertorReleasedEvent);
    PW_EVENT(AcceleratorIsDownEvent, SendAcceleratorIsDownEvent, bool /*isDown*/);
    PW_EVENT(RotatePlayerWheel, SendRotatePlayerWheelEvent, float /*angle*/);
    PW_EVENT(FinishedRam, SendFinishedRam);
    PW_EVENT(RamMissed, SendRamMissed);
    PW_EVENT(RamComplete, SendRamComplete);

    // Pursuits
    PW_EVENT(SuspectCaught, SendSuspectCaught);
    PW_EVENT(SuspectEscaped, SendSuspectEscaped);
    PW_EVENT(ChaseFailed, SendChaseFailedEvent);
    PW_EVENT(InFirstPersonView, SendInFirstPersonView, bool /*inFirstPerson*/);
    // The drive is reported as skipped at this point, without waiting for
    // FinishedSkipDrivingMinigameEvent.
    PW_EVENT(StartedSkipDrivingMinigameEvent, SendStartedSkipDrivingMinigameEvent);
    PW_EVENT(FinishedSkipDrivingMinigameEvent, SendFinishedSkipDrivingMinigameEvent);
    PW_EVENT(PlayerCrashedEvent, SendPlayerCrashedEvent);
    // Differs from the next event by one word, and the order matters: this one sends the report of
    // the old drive, and RestartedDrivingMinigameEvent then clears the flags and opens a new one.
    // The other way round, the crash would be wiped before it was reported.
    PW_EVENT(RestartingDrivingMinigameEvent, SendRestartingDrivingMinigameEvent);
    PW_EVENT(RestartedDrivingMinigameEvent, SendRestartedDrivingMinigameEvent);

    // The helicopter
    PW_EVENT(VIPReady, SendVIPReadyEvent);
    PW_EVENT(VIPNoThanks, SendVIPNoThanksEvent);
    PW_EVENT(StartPoliceChase, SendStartPoliceChaseEvent);
    PW_EVENT(PoliceChaseEnded, SendPoliceChaseEndedEvent);
    PW_EVENT(RoadBlockReady, SendRoadBlockReadyEvent);
    PW_EVENT(UpdateCrossHair, SendUpdateCrosshair, float /*delta*/);

    // Story levels
    PW_EVENT(PoliceStoryStageStarted, SendPoliceStoryStageStarted);
    PW_EVENT(DecisionInputEvent, SendDecisionInputEvent, Stage::StagePassStates);
    // Carries the same type as DecisionInputEvent but is an event of its own;
    // ChoiceGameEndAnalytics hears only this one, so a decision sent through the other alone goes
    // unreported.
    PW_EVENT(PoliceStoryDecisionAnalytics, SendPoliceStoryDecisionAnalytics, Stage::StagePassStates);
    PW_EVENT(StageNumberUpdatedEvent, SendStageNumberUpdatedEvent, Stage::StagePassStates, int /*stageNumber*/);
    // Carries a key by reference, so a listener that needs it later copies the string.
    // PoliceStoryFail below carries nothing, and is the one that LevelEndAnalytics reports as
    // "failed".
    PW_EVENT(ShowPoliceStoryFail, SendShowPoliceStoryFail, const std::string& /*localisedKey*/);
    PW_EVENT(PoliceStoryFail, SendPoliceStoryFail);
    PW_EVENT(TimelineFinishedPlayingEvent, SendTimelineFinishedPlayingEvent);
    PW_EVENT(FirstPersonCopSceneLoadedEvent, SendFirstPersonCopSceneLoadedEvent);
    PW_EVENT(ContinueFPCEvent, SendContinueFPCEvent);
    PW_EVENT(ContinueStoryEvent, SendContinueStoryEvent);
    PW_EVENT(PlayerReachedEndOfLevelEvent, SendPlayerReachedEndOfLevelEvent);
    PW_EVENT(SkinToneChangedEvent, SendSkinToneChangedEvent);
    PW_EVENT(TaserActivatedEvent, SendTaserActivatedEvent);
    PW_EVENT(TaserFiredEvent, SendTaserFiredEvent);
    PW_EVENT(TaserHitTargetEvent, SendTaserHitTargetEvent);

    // The city map
    PW_EVENT(CopCarReady, SendCopCarReadyEvent, CopCar&);
    PW_EVENT(NewCrime, SendNewCrimeEvent, CityCrime&);
    PW_EVENT(CityTransitionFinished, SendCityTransitionFinishedEvent);
    PW_EVENT(LeavingCityMap, SendLeavingCityMapEvent);
    PW_EVENT(MoneyUIPosition, SendMoneyUIPositionEvent, Vec3);
    PW_EVENT(ZoneUnlocked, SendZoneUnlockedEvent, int /*order*/);
    PW_EVENT(ZoneUnlockFinished, SendZoneUnlockFinishedEvent);
};

// Kept apart from the gameplay events, so that a debug listener names this type instead.
struct GameDebugEvents {
    PW_EVENT(SplineVisualChangedEvent, SendSplineVisualChangedEvent, bool);
};

} // namespace pw

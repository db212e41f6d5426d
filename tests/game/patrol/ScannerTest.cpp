/*
 * Plays the scanner through real taps and game events: resuming a scan, letting a driver go,
 * calling over the loudspeaker, and the offers to chase a runner or a robber. A shared fixture
 * owns the game and finds the scanner, the progress bar and the buttons. Tests bring the game to a
 * state with the scripted player, change a driver, a plate or an event by hand, and then step on
 * to see the outcome. Timed offers are measured in steps worked out from the tuning values.
 */
#include "core/Brelvo.h"
#include "core/events/AdEvents.h"
#include "engine/input/Input.h"
#include "engine/render/renderers/SpriteRenderer.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "game/common/GameplayEvents.h"
#include "game/common/Tuning.h"
#include "game/common/progress/ProgressionManager.h"
#include "game/flow/LevelManager.h"
#include "game/patrol/drivers/Driver.h"
#include "game/patrol/hud/ChaseButton.h"
#include "game/patrol/hud/PatrolGameScreen.h"
#include "game/patrol/player/PlayerCar.h"
#include "game/patrol/scanner/NumberPlate.h"
#include "game/patrol/scanner/ScannerController.h"
#include "game/patrol/traffic/CarManager.h"
#include "support/TestGame.h"

#include <gtest/gtest.h>

namespace pw {

namespace {

using enum ScannerController::ScannerStates;

// A test gets a fresh game from this fixture. The lookups are static, so lambdas that capture
// nothing can use them, and they search anew on each call, so no reference outlives a relaunch.
struct Scanner : testing::Test {
    static ScannerController& Controller() { return *World::FindComponent<ScannerController>(); }
    static float Bar() { return ProgressionManager::Instance()->ProgressionBarPercent(); }
    static bool ReticleIsSeen() {
        const Ref<SceneObject> brackets = Controller().Object().Find("Reticle/Sized/Brackets");
        // An active reticle can still be fully transparent, so both the object and its alpha are
        // checked.
        return brackets->IsActive() && brackets->GetComponent<SpriteRenderer>()->GetColor().a > 0;
    }

    void Press(std::string_view action) {
        // A failed assertion here marks the test as failed but leaves only this helper; the
        // calling test runs on.
        ASSERT_TRUE(game->StepUntil([&] { return Session::ButtonFor(action) != nullptr; })) << action;
        game->Step(30);
        // Looks the button up again after the 30 steps instead of using what the wait found.
        game->Tap(*Session::ButtonFor(action));
    }

    TestGame game;
};

TEST_F(Scanner, ResumesAnInterruptedScanWhereItStopped) {
    game.Player().Scan();
    Press("SendLetGoButtonPress");
    game.Player().PlayUntil([] {
        return Controller().IsState(SCANNING) && Controller().TargetPlate() &&
               Controller().TargetPlate()->GetScanPercentage() > 0.5f;
    });
    const Ref<NumberPlate> plate = Controller().TargetPlate();
    const float reached = plate->GetScanPercentage();
    ASSERT_LT(reached, 1);

    // Moving the plate off its own layer makes the scanner lose it. The test waits for the search
    // state before moving it back, so that the scan has really been broken off.
    plate->SetLayerToDefault();
    ASSERT_TRUE(game->StepUntil([] { return Controller().IsState(SEARCHING); }));
    plate->SetLayerToNumberPlate();
    // Stops at the first change in the percentage. A scan that began again from zero would then
    // read below `reached` and fail the next check, and one that leapt ahead would fail the upper
    // limit.
    game.Player().PlayUntil([&] { return plate->GetScanPercentage() != reached; });
    EXPECT_GT(plate->GetScanPercentage(), reached);
    EXPECT_LT(plate->GetScanPercentage(), reached + 0.1f);
}

TEST_F(Scanner, ASecondTapOnLetGoDoesNothing) {
    game.Player().Scan();
    Press("SendLetGoButtonPress");
    // Taps once more at the place of the last tap, where the button was, whether or not it still
    // stands there.
    game->Tap(game->Pointer());
    game->Step(120);
    EXPECT_EQ(game->Results().Decisions(PlayerChoice::LET_GO), 1);
}

TEST_F(Scanner, TheLoudspeakerGrowsSternerUntilTheDriverComplies) {
    using enum PAInstructionSeverity;
    struct Case {
        int requestsNeeded;
        std::vector<std::string> tools;
        int presses;
        std::vector<PAInstructionSeverity> tones;
        bool complies;
    };
    // Without a spare tool the first press is enough, even for drivers who need 2 or 4 requests.
    // With one, a driver who needs 2 hears two tones and complies on the third press. The one who
    // needs 4 hears all three tones, and after the fourth press neither complies nor leaves a
    // loudspeaker button.
    for (const Case& driver :
         {Case{2, {}, 1, {}, true}, Case{2, {"PA"}, 3, {POLITE, FIRM}, true}, Case{4, {"PA"}, 1, {}, true},
          Case{4, {"PA", "Ram"}, 4, {POLITE, FIRM, THREATENING}, false}}) {
        SCOPED_TRACE(fmt::format("{} requests, {} tools", driver.requestsNeeded, driver.tools.size()));
        // The tools are stored before the relaunch, so the new run begins with them.
        Brelvo::SetList("tools_unlocked", driver.tools);
        game.Relaunch();
        game.Player().Scan();
        Controller().TargetPlate()->GetDriver()->pullOverRequest = driver.requestsNeeded;
        std::vector<PAInstructionSeverity> tones;
        // Declared after `tones`, which its callback writes to, and so destroyed before it.
        Tracked listener;
        GameplayEvents::ShowPullOverRequestEvent.Add(&listener,
                                                     [&](PAInstructionSeverity tone) { tones.push_back(tone); });
        for (int press = 0; press < driver.presses; ++press) {
            Press("SendPAButtonPress");
        }
        // For a driver who should not comply, the wait has to run to its limit and return false.
        EXPECT_EQ(game->StepUntil([] { return Session::Showing("InterrogationGameScreen") != nullptr; }, 1200),
                  driver.complies);
        EXPECT_EQ(tones, driver.tones);
        EXPECT_FALSE(Session::ButtonFor("SendPAButtonPress"));
    }
}

TEST_F(Scanner, IsOutOfSightOnTheStartScreenAfterAStopAndBackWithTheTap) {
    game.StartLevel(5);
    EXPECT_FALSE(ReticleIsSeen());
    game.Player().Scan();
    EXPECT_TRUE(ReticleIsSeen());
    // With no requests needed, a single press brings the driver over and leads to the
    // interrogation.
    Controller().TargetPlate()->GetDriver()->pullOverRequest = 0;
    Press("SendPAButtonPress");
    ASSERT_TRUE(game->StepUntil([] { return Session::Showing("InterrogationGameScreen") != nullptr; }));
    Press("SendLetGoButtonPress");
    ASSERT_TRUE(game->StepUntil(&Bot::IsAtStartScreen));
    // Looks once a second for three seconds, to catch a reticle that comes back after the screen
    // has settled.
    for (int second = 0; second < 3; ++second) {
        game->Step(Time::TICKS_PER_SECOND);
        EXPECT_FALSE(ReticleIsSeen()) << second << " s on the start screen";
    }

    game->Tap({0.5f, 0.42f});
    game->Step(60);
    EXPECT_TRUE(ReticleIsSeen());
    EXPECT_NO_THROW(game.Player().Scan());
}

TEST_F(Scanner, ALetGoNeverFillsTheBar) {
    game.StartLevel(1);
    // Puts the bar just short of full, so that even a small reward for letting go would show, or
    // would raise the level.
    ProgressionManager::Instance()->AddToProgress(0.9f);
    game.Player().Scan();
    Press("SendLetGoButtonPress");
    game->Step(300);
    EXPECT_NEAR(Bar(), 0.9f, 1e-4);
    EXPECT_EQ(CurrentLevel(), 1);
}

TEST_F(Scanner, CarriesOnWhenARobberEscapesBeforeAnyCarWasLocked) {
    game->Tap({0.5f, 0.42f});
    game->Step(10);
    // Sends the failure directly, when no scan has begun and there is no target to clear.
    GameplayEvents::SendChaseFailedEvent();
    game->Step(120);
    EXPECT_EQ(Bar(), 0);
    game.Player().Play(1);
}

TEST_F(Scanner, WorksAfterTheShopWasOpenedWhileItFadedIn) {
    game.StartLevel(1);
    game->Tap({0.5f, 0.42f});
    ASSERT_TRUE(game->StepUntil([] { return Session::Showing("PatrolGameScreen") != nullptr; }));
    game->Step(5);
    // Calls the handler itself only five steps after the screen appears, without waiting for the
    // button to settle.
    World::FindComponent<PatrolGameScreen>()->UpgradeButtonPressed();
    EXPECT_NO_THROW(game.Player().Scan());
}

TEST_F(Scanner, ARunnerWhoWasNotChasedGetsAwayHoweverTheTrafficIsHeld) {
    game.StartLevel(5);
    game.Player().PlayUntil([] { return World::FindComponent<ChaseButton>() != nullptr; });
    // Takes the car while its plate is still the target, because the next line waits until the
    // scanner is searching again.
    const Ref<Car> runner = Controller().TargetPlate()->GetDriver()->carModel;
    ASSERT_TRUE(game->StepUntil([] { return Controller().IsState(SEARCHING); }));
    // Holds the traffic to the player's own speed. A runner held with it would never gain the 150
    // units of lead expected below.
    GameplayEvents::SendForceCarsToSameSpeed(true, LocalTuning().defaultPlayerSpeed);
    game->Step(300);
    EXPECT_GT(runner->Object().Position().z, CarManager::GetCurrentPlayerCar()->Object().Position().z + 150);
}

TEST_F(Scanner, TheChaseOfferWaitsForTheScanningFingerToLiftAndThenRunsItsWholeCountdown) {
    game.StartLevel(5);
    game.Player().PlayUntil([] {
        const Ref<NumberPlate> plate = Controller().TargetPlate();
        // The null check has to come first, as there may be no target between two cars.
        return plate && plate->GetScanPercentage() > 0.8f &&
               plate->GetDriver()->specialDriver == DriverData::SpecialDrivers::RUNNER;
    });
    // The thumb that reads the plate rests on the screen until the offer comes up.
    if (!game->IsDown()) {
        game->Down(game->Pointer());
    }
    game->Step();
    ASSERT_TRUE(Input::GetPointer().isDown);
    ASSERT_TRUE(game->StepUntil([] { return World::FindComponent<ChaseButton>() != nullptr; }));
    ASSERT_TRUE(Input::GetPointer().isDown);
    const Ref<ChaseButton> offer = World::FindComponent<ChaseButton>();
    const int offerFrames = static_cast<int>(LocalTuning().chaseButtonTime * Time::TICKS_PER_SECOND);

    // Steps past the whole countdown with the finger down: the object stays active, yet it is not
    // offered and has no button to press.
    game->Step(offerFrames + 10);
    EXPECT_TRUE(offer->Object().IsActiveSelf()) << "the countdown ran under the finger";
    EXPECT_FALSE(offer->IsOffered());
    EXPECT_EQ(Session::ButtonFor("OnStartChasePressed"), nullptr) << "a button under the finger could take it";

    game->Up();
    game->Step(1);
    EXPECT_TRUE(offer->IsOffered());
    EXPECT_NE(Session::ButtonFor("OnStartChasePressed"), nullptr);
    // One step has already passed since the release, so this reaches 4 steps short of the full
    // time. The 10 steps that follow end 6 past it, which brackets the moment of closing.
    game->Step(offerFrames - 5);
    EXPECT_TRUE(offer->Object().IsActiveSelf()) << "the offer is short of its time once the finger is up";
    game->Step(10);
    EXPECT_FALSE(offer->Object().IsActiveSelf());
}

TEST_F(Scanner, ARobberIsLetGoWhenTheOfferRunsOutWhateverAdvertsHaveEnded) {
    game.StartLevel(8);
    ASSERT_TRUE(LevelManager::Instance()->IsRobberLevel());
    game->Tap({0.5f, 0.42f});
    ASSERT_TRUE(game->StepUntil([] { return Session::ButtonFor("OnStartRobberPressed") != nullptr; }));
    const Ref<SceneObject> offer = Session::Showing("Robber");
    const int offerFrames = static_cast<int>(LocalTuning().chaseButtonTime * Time::TICKS_PER_SECOND);

    // Reports an advert as ended before one starts. If ends and starts merely cancelled out, the
    // countdown would take the running advert for none and carry on beneath it.
    AdEvents::SendAdShownEvent("reward");
    AdEvents::SendAdStartedShowEvent();
    game->Step(2 * offerFrames);
    EXPECT_TRUE(offer->IsActiveSelf()) << "the countdown should wait for the advert";

    AdEvents::SendAdShownEvent("reward");
    // Once the advert has ended, one countdown and a step must be enough to close the offer; play
    // then has to go on as usual.
    game->Step(offerFrames + 1);
    EXPECT_FALSE(offer->IsActiveSelf());
    game.Player().Play(1);
}

} // namespace

} // namespace pw

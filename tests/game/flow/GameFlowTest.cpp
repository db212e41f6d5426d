/*
 * Plays the game through a bot and checks what carries over between levels, launches and days.
 * Most tests drive TestGame's player and then read the managers' singletons; a few send gameplay
 * events or call GameManager directly to reach a state without playing up to it. The managers are
 * asked for anew at each use, since a relaunch comes between some of the reads.
 */
#include "base/EnumNames.h"
#include "game/common/GameplayEvents.h"
#include "game/common/Tuning.h"
#include "game/common/progress/ProgressionManager.h"
#include "game/flow/GameManager.h"
#include "game/flow/LevelManager.h"
#include "game/flow/project/ProjectStarterData.h"
#include "game/patrol/themes/ThemeManager.h"
#include "game/rewards/coins/SimpleBank.h"
#include "game/rewards/tools/ToolManager.h"
#include "support/TestGame.h"

#include <gtest/gtest.h>

namespace pw {

namespace {

// The share of the level's progress bar that is filled, from 0 to 1.
float Bar() {
    return ProgressionManager::Instance()->ProgressionBarPercent();
}

TEST(GameFlow, QuittingKeepsWhatWasReachedAndRestartsTheLevelUnderWay) {
    TestGame game;
    game.Player().Play(3);
    // The fourth level offers the helicopter, which would end it in one go; a harsh player turns it down and patrols.
    game.Player(Policy::HARSH).PlayUntil([] { return Bar() > 0; });
    // Read in the middle of the fourth level. After the relaunch the coins must be the same,
    // although the bar is back at 0.
    const auto coins = SimpleBank::Instance()->Money();
    ASSERT_GT(coins, 0);

    game.Relaunch();
    // Levels count from 0: with three played, the fourth has index 3, and its day is Thursday.
    EXPECT_EQ(CurrentLevel(), 3);
    EXPECT_EQ(Bar(), 0);
    EXPECT_EQ(SimpleBank::Instance()->Money(), coins);
    EXPECT_EQ(LevelManager::GetDayOfWeekString(), "Thursday");
    EXPECT_EQ(ThemeManager::Instance()->ActiveThemeData()->clientID, "Highway");
}

TEST(GameFlow, TheWeekHasFiveDays) {
    TestGame game;
    // The sixth entry is there to show that the week wraps round after Friday.
    for (const char* day : {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Monday"}) {
        EXPECT_EQ(LevelManager::GetDayOfWeekString(), day);
        game.Player().Play(1);
    }
}

TEST(GameFlow, OnlyDecisionsThatCountMoveTheBar) {
    TestGame game;
    game.StartLevel(1);
    struct Case {
        PlayerChoice choice;
        bool counts;
        float bar;
    };
    // The bar is a running total, so the order of the cases matters. LET_GO brings it to 0.2, FINE
    // does not count, PA counts but adds nothing, RAM adds 0.5 to make 0.7, and ARREST fills it.
    for (const auto [choice, counts, bar] : std::initializer_list<Case>{{PlayerChoice::LET_GO, true, 0.2f},
                                                                        {PlayerChoice::FINE, false, 0.2f},
                                                                        {PlayerChoice::PA, true, 0.2f},
                                                                        {PlayerChoice::RAM, true, 0.7f},
                                                                        {PlayerChoice::ARREST, true, 1}}) {
        GameplayEvents::SendPlayerChoiceEvent(choice, counts, MinigameType::PATROL);
        // Gives the bar time to settle before it is read.
        game->Step(180);
        EXPECT_NEAR(Bar(), bar, 1e-4) << EnumName(choice);
    }
}

TEST(GameFlow, ALevelThatIsLoadedAgainStartsAfresh) {
    TestGame game;
    game.Player().Scan();
    ASSERT_TRUE(GameManager::Instance()->GameStarted());
    GameManager::Instance()->LevelCompleteReset();
    game->Step(120);
    EXPECT_FALSE(GameManager::Instance()->GameStarted());
    // Playing the level to its end shows that the reset left it usable, and not merely unstarted.
    game.Player().Play(1);
}

TEST(GameFlow, APatrolThatIsLoadedDirectlyStartsWithoutATap) {
    TestGame game;
    std::vector<MinigameType> started;
    Tracked listener;
    GameplayEvents::MinigameStarted.Add(&listener, [&](MinigameType type) { started.push_back(type); });
    GameManager::Instance()->LoadPatrolMinigame();
    game->Step(10);
    // Compares the whole list, so a second start would fail as well as none.
    ASSERT_EQ(started, std::vector{MinigameType::PATROL});
    EXPECT_NO_THROW(game.Player().Scan());
}

TEST(GameFlow, TheShippedSettingsAskForConsentWhereItIsNeededAndForARatingAfterAGoodRun) {
    for (const auto& [locale, asks] : {std::pair("de_DE.UTF-8", true), {"en_US.UTF-8", false}}) {
        SCOPED_TRACE(locale);
        TestGame game(1, locale);
        game->Step(120);
        EXPECT_EQ(Session::Showing("PopUpGDPR") != nullptr, asks);
        // The second locale is there only to show that nobody is asked for consent; the long run
        // below is played once, with the first.
        if (!asks) {
            continue;
        }
        EXPECT_TRUE(Session::ButtonFor("OnAgreePressed") || Session::ButtonFor("OnTickPressed"));
        bool rated = false;
        game.Player().PlayUntil([&] {
            // Remembers a sighting, because the bot may close the pop-up before the run ends. The
            // condition is evaluated again and again during play, so it also catches a rating that
            // is asked for too early.
            rated = rated || Session::Showing("RatePopUp") != nullptr;
            EXPECT_FALSE(rated && game->Results().Levels() < 3) << "asked before a run of three days";
            return game->Results().Levels() >= 3 && Bot::IsAtStartScreen();
        });
        // The pop-up may still be on its way when the run stops at the start screen, so either an
        // earlier sighting or one after these steps will do.
        game->Step(60);
        EXPECT_TRUE(rated || Session::Showing("RatePopUp")) << "no rating after three days";
        EXPECT_FALSE(Session::Showing("PopUpGDPR")) << "asked once";
    }
}

} // namespace

} // namespace pw

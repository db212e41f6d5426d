/*
 * Plays the city map minigame inside a full running game: taps on the start screen open it,
 * counted steps move time on, and taps or direct calls act on its cash, walls and camera. Saved
 * values and settings are written before the map opens, since they decide what it holds, and
 * results are read from the save, the bank, recorded events and the live components. A visit runs
 * from OpenMap() to Leave(), and the map's components are looked up afresh for each one. Both
 * helpers step the game until the change has happened, so a test can go straight on to its checks.
 */
#include "core/Brelvo.h"
#include "core/loading/ProgressManager.h"
#include "core/ui/ScreenManager.h"
#include "core/utils/TimeUtils.h"
#include "engine/input/Display.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "engine/ui/text/WorldText.h"
#include "game/common/GameFlow.h"
#include "game/common/GameplayEvents.h"
#include "game/common/Tuning.h"
#include "game/common/save/GameBuckets.h"
#include "game/common/screens/GameScreenManager.h"
#include "game/flow/LevelManager.h"
#include "game/flow/screens/CityMapButton.h"
#include "game/minigames/citymap/CityCrime.h"
#include "game/minigames/citymap/CityMapMinigame.h"
#include "game/minigames/citymap/CopCar.h"
#include "game/minigames/citymap/CopCarManager.h"
#include "game/minigames/citymap/CrimeManager.h"
#include "game/minigames/citymap/DragCamera.h"
#include "game/minigames/citymap/LockedZone.h"
#include "game/minigames/citymap/MoneyManager.h"
#include "game/minigames/citymap/ZoneManager.h"
#include "game/rewards/coins/SimpleBank.h"
#include "game/rewards/tools/ToolManager.h"
#include "settings/flow/CityMapSettings.h"
#include "settings/flow/PoliceStorySettings.h"
#include "support/EventRecorder.h"
#include "support/TestGame.h"

#include <gtest/gtest.h>

#include <optional>

namespace pw {
namespace {

// Returns a reference into the tuning, not a copy, so an assignment through it changes the
// settings the game itself holds.
CityMapSettings& MapSettings() {
    return *RemoteTuning().cityMapSettings;
}

/// The real game at a level, with the city map a tap away on its start screen.
class MapGame : public TestGame {
public:
    // Writes two settings itself, so a test that needs other values has to set them after
    // construction, as the money lesson does with metaMoneyFTUE.
    explicit MapGame(int level, std::uint64_t seed = 1) : TestGame(seed) {
        Ruzevore::GameCore()->ProgressManager()->OverrideLevel(level);
        ToolManager::Instance()->TryUnlockTool(level, {});
        // The map is offered on patrol levels, and the built-in settings make every fifth level a story.
        Relaunch([] { RemoteTuning().policeStorySettings->policeStoryEveryXLevels = 0; });
        MapSettings().metaMoneyFTUE = false; // the lesson has tests of its own
    }

    /// Until the zoom-out is over.
    void OpenMap() {
        // The ASSERT macros return from the function they stand in, so this has to be void, and a
        // failure ends the helper while the calling test runs on.
        const Ref<SceneObject> button = Session::ButtonFor("OnCityMapPressed");
        ASSERT_TRUE(button) << "no map button";
        (*this)->Tap(*button);
        // The component appears before the camera has finished zooming out, hence the further 80
        // steps. A test that needs the map during the zoom-out taps the button itself.
        ASSERT_TRUE((*this)->StepUntil([] { return World::FindComponent<CityMapMinigame>() != nullptr; }));
        (*this)->Step(80);
    }

    // Needs the exit button on screen. It waits for two things at once, the map component being
    // gone and the start screen being back, so that saved values are read after the visit has
    // ended.
    void Leave() {
        const Ref<SceneObject> exit = Session::ButtonFor("Exit");
        ASSERT_TRUE(exit) << "no exit";
        (*this)->Tap(*exit);
        ASSERT_TRUE(
            (*this)->StepUntil([] { return !World::FindComponent<CityMapMinigame>() && Bot::IsAtStartScreen(); }));
        (*this)->Step(2);
    }

    // Dereferences the lookup, so it may be called only while a map is open. References taken from
    // it belong to that visit: after Leave() and a new OpenMap() they must be fetched again.
    static CityMapMinigame& Map() { return *World::FindComponent<CityMapMinigame>(); }

    /// Taps an element of the map where the camera shows it.
    void TapInWorld(const SceneObject& object) {
        // Aims 0.8 above the object's origin, drops the depth, and turns pixels into fractions of
        // the display, so the middle of the screen becomes (0.5, 0.5). The object must already be
        // in view, which is why callers let the camera glide to it first.
        const Vec3 screen = Camera::Main()->WorldToScreenPoint(object.Position() + Vec3(0, 0.8f, 0));
        (*this)->Tap(Vec2(screen) / Display::Size());
    }
};

// Crimes come first and cars after them, in the order the world lists them. Two traces compared
// element by element therefore differ when that order differs, not just when a position does.
std::vector<Vec3> Positions() {
    std::vector<Vec3> positions;
    for (const auto& crime : World::FindComponents<CityCrime>()) {
        positions.push_back(crime->Object().Position());
    }
    for (const auto& car : World::FindComponents<CopCar>()) {
        positions.push_back(car->Object().Position());
    }
    return positions;
}

TEST(CityMap, AFirstVisitHasCrimesAndCarsButNoCashAndComesBackToTheSameLevel) {
    MapGame game(3);
    // Attached before the map opens, or the opening event would be missed.
    const auto recorder = EventRecorder::Attach();
    game.OpenMap();
    EXPECT_TRUE(Session::Showing("CityMapScreen"));
    const auto opened = recorder->Named("city_map_opened");
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened.front()["generic_int_0"], Json(3));
    EXPECT_EQ(game.Map().GetMoneyManager()->GetNumActiveElements(), 0);
    EXPECT_EQ(game.Map().GetCopCarManager()->GetNumActiveElements(), 2);

    // Cars drive to crimes, slow in the turns, and never crawl on once they are through one.
    int driving = 0;
    // Length of the present crawl for each car, in ticks. It grows while the car is slow with a
    // path and falls back to 0 otherwise: slow, slow, fast, slow gives 1, 2, 0, 1, and the longest
    // crawl is 2. A car without a path is waiting, not crawling.
    std::map<const CopCar*, int> crawling;
    int longestCrawl = 0;
    for (int tick = 0; tick < 1200; ++tick) {
        game->Step();
        for (const auto& car : World::FindComponents<CopCar>()) {
            const bool crawls = car->Agent().HasPath() && car->Agent().Speed() < 1;
            longestCrawl = std::max(longestCrawl, crawling[car.Get()] = crawls ? crawling[car.Get()] + 1 : 0);
            driving += car->Agent().HasPath() && glm::length(car->Agent().Velocity()) > 1;
        }
    }
    EXPECT_EQ(game.Map().GetCrimeManager()->TargetCrimes(), 3);
    // The count is in car-ticks: two cars over 1200 ticks give 2400 samples, so they must be
    // driving in more than a quarter of them.
    EXPECT_GT(driving, 600);
    EXPECT_LT(longestCrawl, 180);

    game.Leave();
    EXPECT_EQ(Brelvo::GetInt(BucketGameplay::TIMES_VISITED_CITY_MAP), 1);
    // The default of -1 tells a stored zero from a value that was never written.
    EXPECT_EQ(Brelvo::GetInt(BucketGameplay::CITY_MAP_MONEY_LEFT, -1), 0);
    EXPECT_EQ(CurrentLevel(), 3);
    EXPECT_TRUE(Session::Showing("StartScreen"));
}

TEST(CityMap, CashThatGatheredLiesInPilesAndATappedPileIsBankedOnce) {
    MapGame game(4);
    const auto recorder = EventRecorder::Attach();
    // An hour away is long enough for the whole share to gather, so the amount does not depend on
    // how fast the test runs.
    Brelvo::SetInt(BucketGameplay::LAST_TIME_IN_CITY_MAP, static_cast<int>(TimeUtils::GetEpochTimeSeconds()) - 3600);
    Brelvo::SetInt(BucketGameplay::LAST_AREA_UNLOCKED, 2);
    // Level 5 earns floor(10 x 5 + 100) = 150, of which 40% gathers: 60, over 4 + 3 piles of 8.
    EXPECT_EQ(MoneyManager::GetCashAvailable(), 60);
    game.OpenMap();
    MoneyManager& cash = *game.Map().GetMoneyManager();
    ASSERT_EQ(cash.GetNumActiveElements(), 7);
    // 60 over 7 piles is 8.57, and a pile holds whole money, so each is worth 8 and the map shows
    // 56 of the 60.
    EXPECT_EQ(cash.Split(), 8);

    const std::int64_t before = SimpleBank::Instance()->Money();
    // Counted before the tap, because the check further down is that exactly one more earning
    // event arrives.
    const auto earned = recorder->Named(SimpleBank::EARNED_EVENT).size();
    const Ref<Money> pile = cash.GetActiveElements().front();
    DragCamera& camera = *game.Map().GetDragCamera();
    // The pile may lie outside the view, and a tap is aimed through the camera, so the glide has
    // to end before the tap.
    camera.LerpToWorldPos(pile->Object().Position());
    game->Step(60);
    game.TapInWorld(pile->Object());
    // Four steps are enough for the press to register. The payment is checked only after the
    // longer wait that follows.
    game->Step(4);
    EXPECT_TRUE(pile->IsPressed());
    game->Step(120);
    EXPECT_EQ(SimpleBank::Instance()->Money(), before + 8);
    EXPECT_EQ(recorder->Named(SimpleBank::EARNED_EVENT).size(), earned + 1);
    const auto pressed = recorder->Named("city_money_pressed");
    ASSERT_EQ(pressed.size(), 1u);
    EXPECT_EQ(pressed.front()["generic_int_1"], Json(8));

    game.Leave();
    // Seven piles less the one banked leave 48, counted in piles and not as 60 - 8 = 52.
    EXPECT_EQ(Brelvo::GetInt(BucketGameplay::CITY_MAP_MONEY_LEFT), 6 * 8);
    EXPECT_EQ(SimpleBank::Instance()->Money(), before + 8);
}

TEST(CityMap, LeavingAsAPileIsPickedUpPaysItOnceAndStoresOnlyTheRest) {
    MapGame game(4);
    Brelvo::SetInt(BucketGameplay::LAST_TIME_IN_CITY_MAP, static_cast<int>(TimeUtils::GetEpochTimeSeconds()) - 3600);
    game.OpenMap();
    MoneyManager& cash = *game.Map().GetMoneyManager();
    // No area is saved as unlocked here, so there are the four basic piles, against seven with
    // area 2 saved.
    ASSERT_EQ(cash.GetNumActiveElements(), 4);
    const int split = cash.Split();
    const std::int64_t before = SimpleBank::Instance()->Money();
    // Starts the pickup directly, without a tap, so the 45 steps count from a known tick.
    cash.GetActiveElements().front()->Collect();
    game->Step(45); // paid, and not yet gone back
    ASSERT_EQ(SimpleBank::Instance()->Money(), before + split);
    game.Leave();
    // The collected pile is still on its way back when the map closes, and must not be stored as
    // well as paid.
    EXPECT_EQ(Brelvo::GetInt(BucketGameplay::CITY_MAP_MONEY_LEFT), 3 * split);
    EXPECT_EQ(SimpleBank::Instance()->Money(), before + split);

    // Tapped, then left at once: the pickup ends after leaving, and the pile is neither paid nor lost.
    Brelvo::SetInt(BucketGameplay::LAST_TIME_IN_CITY_MAP, static_cast<int>(TimeUtils::GetEpochTimeSeconds()) - 3600);
    game.OpenMap();
    MoneyManager& again = *game.Map().GetMoneyManager();
    // Taken before Collect(), so it includes the pile about to be picked up. With 4 piles of 15,
    // for example, the save must hold 60 afterwards, not 45.
    const int left = again.GetNumActiveElements() * again.Split();
    again.GetActiveElements().front()->Collect();
    game.Leave();
    EXPECT_EQ(SimpleBank::Instance()->Money(), before + split);
    EXPECT_EQ(Brelvo::GetInt(BucketGameplay::CITY_MAP_MONEY_LEFT), left);
}

TEST(CityMap, TheCameraGlidesToTheOpenableWallAndATapOpensTheDistricts) {
    MapGame game(4);
    // The index is the wall's order. In a game set to level 4, wall 1 with its entry of 5 already
    // counts as openable, just as the cash is reckoned from level 5, while wall 2 with 9 does not.
    // Wall 0 is openable too, but the next zone is the higher of the two.
    MapSettings().territoryUnlocksAtLevelX = {2, 5, 9};
    game.OpenMap();
    ZoneManager& zones = *game.Map().GetZoneManager();
    ASSERT_TRUE(zones.NextZone());
    EXPECT_EQ(zones.NextZone()->GetOrder(), 1);
    game->Step(60);
    const DragCamera& camera = *game.Map().GetDragCamera();
    const Vec3 wall = zones.NextZone()->Object().Position();
    // At rest the camera stands at its target plus the offset. Height is left out, since a glide
    // keeps the camera's own.
    EXPECT_NEAR(camera.Object().Position().x, wall.x + camera.Offset().x, 0.1);
    EXPECT_NEAR(camera.Object().Position().z, wall.z + camera.Offset().z, 0.1);
    EXPECT_TRUE(camera.UserMovementEnabled());

    int opened = 0;
    GameplayEvents::ZoneUnlockFinished.Add(&game.Map(), [&] { ++opened; });
    game.TapInWorld(zones.NextZone()->Object());
    // One tap has to open both walls, so the event must arrive twice within the limit of 300.
    ASSERT_TRUE(game->StepUntil([&] { return opened == 2; }, 300));
    // Wall 0 opened with wall 1, and finished with it: the higher order is the one kept.
    EXPECT_EQ(Brelvo::GetInt(BucketGameplay::LAST_AREA_UNLOCKED, -1), 1);
    EXPECT_EQ(zones.GetNumActiveElements(), 1);
    // Three crimes with no district open, and two more for each of the two opened. The cars below
    // go from 2 to 4, one for each district, and get 30 more steps to appear.
    EXPECT_EQ(game.Map().GetCrimeManager()->TargetCrimes(), 3 + 2 * 2);
    game->Step(30);
    EXPECT_EQ(game.Map().GetCopCarManager()->GetNumActiveElements(), 2 + 2);
}

TEST(CityMap, OneSeedGivesTheSameCrimesAndCars) {
    std::vector<std::vector<Vec3>> runs;
    // Each round builds and destroys its own game, so the second starts from the seed and not from
    // what the first left behind.
    for (int run = 0; run < 2; ++run) {
        MapGame game(3, 7);
        game.OpenMap();
        std::vector<Vec3> trace;
        for (int tick = 0; tick < 1200; ++tick) {
            game->Step();
            // Samples at ticks 59, 119 and so on up to 1199, which makes 20 samples.
            if (tick % 60 == 59) {
                const auto now = Positions();
                trace.insert(trace.end(), now.begin(), now.end());
            }
        }
        runs.push_back(trace);
    }
    // Two cars in 20 samples give 40 positions, so a trace longer than that has crimes in it as
    // well, and the comparison below cannot pass on empty or car-only traces.
    ASSERT_GT(runs[0].size(), 40u);
    EXPECT_EQ(runs[0], runs[1]);
}

TEST(CityMap, CashWaitingFollowsTheTimeAwayWithinOneLevelsShare) {
    MapGame game(3); // level 4 earns 140, and 56 of it can gather
    const auto now = static_cast<int>(TimeUtils::GetEpochTimeSeconds());
    struct Case {
        std::optional<int> secondsAway; // none: never left the map, so the first test case must come first
        int left;
        // In milliseconds, while the time away is in seconds: 30 s of 60000 ms is half, and half
        // of 56 is 28.
        int maxTimeAway;
        int cash;
    };
    for (const auto& [secondsAway, left, maxTimeAway, cash] : {
             Case{std::nullopt, 0, 60000, 0}, Case{3, 0, 60000, 0}, // not yet the least time away
             Case{30, 0, 60000, 28},                                // half the share
             Case{600, 0, 60000, 56},                               // never more than the share
             Case{3, 500, 60000, 56},    // what was left is offered at once, within the share
             Case{10, 0, 500, 56},       // a share with no time to fill is full at once
             Case{-3600, 20, 60000, 20}, // a clock set back takes nothing away
         }) {
        MapSettings().maxTimeAway = maxTimeAway;
        // Without a value the key stays unwritten, which stands for a player who never left the
        // map. Once a later case has written it, that state cannot come back within this game.
        if (secondsAway) {
            Brelvo::SetInt(BucketGameplay::LAST_TIME_IN_CITY_MAP, now - *secondsAway);
        }
        Brelvo::SetInt(BucketGameplay::CITY_MAP_MONEY_LEFT, left);
        EXPECT_EQ(MoneyManager::GetCashAvailable(), cash) << secondsAway.value_or(0) << " s away, " << left << " left";
    }
}

TEST(CityMap, AWallThatTheSettingsGiveNoLevelStaysClosedAndNamesNone) {
    // With the empty list no wall may open. With one entry wall 0 may and the others may not, so
    // the same checks see both answers.
    for (const std::vector<int>& levels : {std::vector<int>{}, std::vector<int>{2}}) {
        MapGame game(4);
        MapSettings().territoryUnlocksAtLevelX = levels;
        game.OpenMap();
        for (const Ref<LockedZone>& wall : game.Map().GetZoneManager()->GetActiveElements()) {
            const bool listed = static_cast<std::size_t>(wall->GetOrder()) < levels.size();
            EXPECT_EQ(wall->IsUnlockable(), listed) << "wall " << wall->GetOrder();
            const Ref<WorldText> level = wall->Object().Find("Level")->GetComponent<WorldText>();
            EXPECT_EQ(level->GetText().empty(), !listed) << "wall " << wall->GetOrder();
        }
        game.Leave();
    }
}

TEST(CityMap, LeavingInTheFirstSecondLeavesNothingBehindForTheNextVisit) {
    MapGame game(4);
    MapSettings().territoryUnlocksAtLevelX = {2, 5, 9};
    const Ref<SceneObject> button = Session::ButtonFor("OnCityMapPressed");
    // Taps without OpenMap(), whose 80 extra steps would let the zoom-out finish.
    game->Tap(*button);
    ASSERT_TRUE(game->StepUntil([] { return Session::ButtonFor("Exit") != nullptr; }));
    int finished = 0;
    // Registered under the screen manager and not the map, so that the count does not hang on an
    // object that goes away with the visit.
    GameplayEvents::CityTransitionFinished.Add(&*ScreenManager::Instance(), [&] { ++finished; });
    game.Leave();
    // A condition of the test itself: had the transition finished, there would be no interrupted
    // visit to examine.
    ASSERT_EQ(finished, 0) << "the map was left after its zoom-out";
    game.OpenMap(); // an error logged by a handler of the last visit fails the test
    game->Step(60);
    const DragCamera& camera = *game.Map().GetDragCamera();
    const Vec3 wall = game.Map().GetZoneManager()->NextZone()->Object().Position();
    EXPECT_NEAR(camera.Object().Position().x, wall.x + camera.Offset().x, 0.1);
}

TEST(CityMap, TheMoneyLessonTakesTheCameraToAPileAndBanksIt) {
    MapGame game(4);
    MapSettings().metaMoneyFTUE = true;
    MapSettings().metaMoneyRepeatFTUEEveryX = 3;
    Brelvo::SetInt(BucketGameplay::LAST_TIME_IN_CITY_MAP, static_cast<int>(TimeUtils::GetEpochTimeSeconds()) - 3600);
    game.OpenMap();
    game->Step(60);
    const Ref<SceneObject> collect = Session::ButtonFor("OnCollectPressed");
    ASSERT_TRUE(collect) << "the lesson's hand is not showing";
    const DragCamera& camera = *game.Map().GetDragCamera();
    // The player cannot drag the camera while the lesson points at the pile. Movement comes back
    // once the pile has been collected.
    EXPECT_FALSE(camera.UserMovementEnabled());
    const std::int64_t before = SimpleBank::Instance()->Money();
    game->Tap(*collect);
    game->Step(90);
    EXPECT_EQ(SimpleBank::Instance()->Money(), before + game.Map().GetMoneyManager()->Split());
    EXPECT_TRUE(camera.UserMovementEnabled());
    EXPECT_TRUE(Brelvo::GetBool(BucketGameplay::SEEN_MONEY_FTUE));
    // Holds the number of the visit, not a time or a level. With a repeat of 3, visits 2 and 3 are
    // 1 and 2 past it and show nothing, and visit 4 is 3 past it and shows the lesson again.
    EXPECT_EQ(Brelvo::GetInt(BucketGameplay::LAST_SAW_MONEY_FTUE), 1);
    game.Leave();

    // Not again until three more visits have passed.
    for (int visit = 2; visit <= 4; ++visit) {
        // Set before each visit so that there is cash to lie on the map; otherwise a missing
        // lesson could simply mean a missing pile.
        Brelvo::SetInt(BucketGameplay::LAST_TIME_IN_CITY_MAP,
                       static_cast<int>(TimeUtils::GetEpochTimeSeconds()) - 3600);
        game.OpenMap();
        game->Step(60);
        const Ref<SceneObject> lesson = Session::ButtonFor("OnCollectPressed");
        EXPECT_EQ(lesson != nullptr, visit == 4) << "visit " << visit;
        if (lesson) {
            game->Tap(*lesson);
        }
        game.Leave();
    }
}

TEST(CityMapButton, TeachesOnlyWhenItIsShown) {
    for (const bool offered : {false, true}) {
        MapGame game(1);
        MapSettings().cityMetagameButton = offered;
        MapSettings().cityMetagameTutorial = true;
        Brelvo::SetInt(BucketGameplay::MAP_FTUE_LAST_SHOWN, 0);
        // The start screen was already up when the settings changed, so it is replaced to have it
        // built with the new ones.
        GameScreenManager::ReplaceScreen(GameScreenManager::ScreenID::START_SCREEN);
        game->Step(3);
        EXPECT_EQ(*CityMapButton::FtueActive, offered);
        // A hint that could not be seen must not be used up: the saved level stays 0 when the
        // button is not offered, and becomes 1, the current level, when it is.
        EXPECT_EQ(Brelvo::GetInt(BucketGameplay::MAP_FTUE_LAST_SHOWN), offered ? 1 : 0);
        EXPECT_EQ(Session::ButtonFor("OnCityMapPressed") != nullptr, offered);
    }
}

TEST(CityMapButton, ItsHandStopsPointingOnceTheMapHasBeenVisited) {
    MapGame game(1);
    MapSettings().cityMetagameButton = true;
    MapSettings().cityMetagameTutorial = true;
    Brelvo::SetInt(BucketGameplay::MAP_FTUE_LAST_SHOWN, 0);
    GameScreenManager::ReplaceScreen(GameScreenManager::ScreenID::START_SCREEN);
    game->Step(3);
    ASSERT_TRUE(Session::Showing("MapHand"));
    game.OpenMap();
    game.Leave();
    EXPECT_FALSE(Session::Showing("MapHand")) << "back from the map, at the same level";
    EXPECT_FALSE(Session::Showing("MapDimming"));
    EXPECT_FALSE(*CityMapButton::FtueActive);

    // The visit counts as the hint's last showing: not at the next level, and again two levels after the visit.
    for (const auto& [level, points] : {std::pair{2, false}, {3, true}}) {
        Ruzevore::GameCore()->ProgressManager()->OverrideLevel(level);
        GameScreenManager::ReplaceScreen(GameScreenManager::ScreenID::START_SCREEN);
        game->Step(3);
        EXPECT_EQ(Session::Showing("MapHand") != nullptr, points) << "level " << level;
    }
}

TEST(CityMap, TheIntegratedMapStartsTheLevelAndGoesToTheRoadThroughTheClouds) {
    MapGame game(2);
    MapSettings().cityMetagameIntegration = true;
    GameFlow::Get()->LevelCompleteReset(); // as between two levels
    ASSERT_TRUE(game->StepUntil([] { return Session::ButtonFor("TapToStart") != nullptr; }));
    EXPECT_TRUE(World::FindComponent<CityMapMinigame>());
    EXPECT_FALSE(Session::ButtonFor("OnCityMapPressed")) << "the button is not offered as well";
    game->Step(90);
    game->Tap(*Session::ButtonFor("TapToStart"));
    ASSERT_TRUE(game->StepUntil([] { return Session::Showing("PopUpCloudTransition") != nullptr; }));
    // The clouds are waited for first, as they come before the road. Both conditions are then
    // tested in the same tick: the road's screen is up and the map is already gone.
    ASSERT_TRUE(game->StepUntil(
        [] { return Session::Showing("PatrolGameScreen") && !World::FindComponent<CityMapMinigame>(); }));
    EXPECT_EQ(Brelvo::GetInt(BucketGameplay::LAST_LEVEL_STARTED_WITH_CITY_MAP), 2);
    EXPECT_EQ(Brelvo::GetInt(BucketGameplay::TIMES_VISITED_CITY_MAP), 1);
    EXPECT_GT(Brelvo::GetInt(BucketGameplay::LAST_TIME_IN_CITY_MAP), 0) << "leaving was recorded";
}

TEST(CityMap, WallsThatFinishInEitherOrderLeaveTheHighestSaved) {
    MapGame game(4);
    MapSettings().territoryUnlocksAtLevelX = {2, 5, 9};
    game.OpenMap();
    ZoneManager& zones = *game.Map().GetZoneManager();
    // Keyed by order, so the test does not rely on how the manager lists its walls. The loop has
    // also ended before a wall is finished, so the list is not walked while that happens.
    std::map<int, Ref<LockedZone>> walls;
    for (const Ref<LockedZone>& wall : zones.GetActiveElements()) {
        walls[wall->GetOrder()] = wall;
    }
    // Called directly to force the order 1, then 0. Saving whichever finished last would leave 0
    // here.
    zones.OnUnlockFinished(*walls.at(1));
    zones.OnUnlockFinished(*walls.at(0));
    EXPECT_EQ(Brelvo::GetInt(BucketGameplay::LAST_AREA_UNLOCKED, -1), 1);
}

} // namespace
} // namespace pw

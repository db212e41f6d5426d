/*
 * Checks how the game settles which level to play: how numbers wrap once the list is used up,
 * where police stories fall, which levels are left out, and what new settings do to the helicopter
 * flag. The two pure questions of numbering are put as tables of cases. The other tests build a
 * TestGame, change the tuning or the list in place, and ask LevelOrderManager and LevelManager for
 * the result. Taking the warnings also empties them, so a test takes the old ones before it
 * provokes its own.
 */
#include "core/Ruzevore.h"
#include "engine/resources/Resources.h"
#include "game/common/Tuning.h"
#include "game/common/levels/ILevelData.h"
#include "game/common/levels/LevelDocuments.h"
#include "game/common/levels/LevelOrderManager.h"
#include "game/flow/GameManager.h"
#include "game/flow/LevelManager.h"
#include "settings/GameSettingsEvents.h"
#include "settings/flow/PoliceStorySettings.h"
#include "support/TempFolder.h"
#include "support/TestGame.h"

#include <gmock/gmock.h>

namespace pw {

namespace {

// Past its end the list repeats only its last levels, as many as the buffer says. With 30 levels
// and a buffer of 15 these are entries 15 to 29: level 30 gives 15, 44 gives 29, and 45 starts
// again at 15. A buffer of 0 repeats the whole list, so level 31 gives 1, and a buffer larger than
// the list does the same, as level 7 of 3 shows.
TEST(LevelList, RepeatsItsLastLevels) {
    struct Case {
        int level, count, buffer, entry;
    };
    for (const auto [level, count, buffer, entry] : std::initializer_list<Case>{
             {29, 30, 15, 29}, {30, 30, 15, 15}, {44, 30, 15, 29}, {45, 30, 15, 15}, {31, 30, 0, 1}, {7, 3, 15, 1}}) {
        EXPECT_EQ(LoopLevel(level, count, buffer), entry) << "level " << level << ", buffer " << buffer;
    }
    // An empty list has no entry to give, so the call throws instead of returning an index.
    EXPECT_ANY_THROW(LoopLevel(0, 0, 15));
}

// Levels count from 0, so an interval of 3 puts stories on levels 2, 5 and 8. The unknown name
// takes up no turn: level 5 gets ps_level_ufo, the second story that exists. Level 8 would need a
// third and gets none, unless looping brings back the first.
TEST(LevelList, HasStoriesOnlyAtAPositiveInterval) {
    TestGame game;
    PoliceStorySettings& stories = *RemoteTuning().policeStorySettings;
    stories.policeStoryLevelOrder = {"ps_level_pool", "no_such_story", "ps_level_ufo"};
    struct Case {
        int interval;
        bool loops;
        int level;
        const char* story;
    };
    for (const auto [interval, loops, level, story] : std::initializer_list<Case>{{3, false, 2, "ps_level_pool"},
                                                                                  {3, false, 3, ""},
                                                                                  {3, false, 5, "ps_level_ufo"},
                                                                                  {3, false, 8, ""},
                                                                                  {3, true, 8, "ps_level_pool"},
                                                                                  {0, true, 2, ""},
                                                                                  {-3, true, 2, ""}}) {
        stories.policeStoryEveryXLevels = interval;
        stories.policeStoryLevelsLoop = loops;
        EXPECT_EQ(LevelManager::GetPoliceStoryLevel(level), story) << "level " << level << ", interval " << interval;
    }
}

TEST(LevelList, PlaysItsOwnLevelInPlaceOfAStageThatThisBuildLacks) {
    TestGame game;
    // A story whose level names a scene that this build was made without.
    const TempFolder assets;
    assets.Write(
        "Levels/ps_level_pool.json",
        R"({"type": "PoliceStoryLevelData", "clientID": "ps_level_pool", "policeScene": "PoliceStoryLeftOut"})");
    // Loaded assets that nothing holds are let go before the folder is added, so that the story is
    // read from the file just written; the last line of the test does the same for the tests that
    // follow.
    Resources::ReleaseUnused();
    Resources::AddFolder(assets.Path());
    // An interval of 1 makes every level a story level, the first included.
    RemoteTuning().policeStorySettings->policeStoryEveryXLevels = 1;
    RemoteTuning().policeStorySettings->policeStoryLevelOrder = {"ps_level_pool"};
    // The level in the list is marked too, to show that losing the story's scene does not cost it
    // the helicopter.
    std::dynamic_pointer_cast<PathwardenLevel>(LevelOrderManager::Instance()->GetServerLevelData(0))->isVIPLevel = true;
    game.TakeWarnings();

    LevelManager& levels = *LevelManager::Instance();
    levels.SetCurrentLevel();
    EXPECT_EQ(levels.GetLevelData()->clientID, "C01");
    EXPECT_FALSE(levels.IsPoliceStoryLevel());
    EXPECT_TRUE(levels.IsVIPLevel()); // the helicopter's stage is in the build
    EXPECT_THAT(game.TakeWarnings(), testing::Contains(testing::HasSubstr("PoliceStoryLeftOut")));
    Resources::ReleaseUnused();
}

/// A level that the order names and this build cannot play is left out, and said to be.
TEST(LevelList, NamesALevelOfTheOrderThatItLeavesOut) {
    TestGame game;
    game.TakeWarnings();
    LevelOrderManager& list = *LevelOrderManager::Instance();
    const int count = list.GetlevelCount();
    // The filter works at once on the list already loaded: the count drops by one and a single
    // warning quotes the id.
    list.SetLevelDataFilter([](const std::string& id) { return id != "C05"; });
    EXPECT_EQ(list.GetlevelCount(), count - 1);
    EXPECT_THAT(game.TakeWarnings(),
                testing::ElementsAre(testing::HasSubstr("\"C05\", which is not a playable level")));
    list.SetLevelDataFilter(&LevelManager::FilterFunc);
    EXPECT_THAT(game.TakeWarnings(), testing::IsEmpty()) << "every shipped level is playable";
}

// Before play starts, an update works the flag out again and the value set by hand is lost; after
// StartGame it is left as it is. The pass with false has to come first, as nothing stops the game
// between the two.
TEST(LevelList, NewSettingsLeaveTheHelicopterOfferAloneOncePlayHasStarted) {
    TestGame game;
    for (const bool hasStarted : {false, true}) {
        if (hasStarted) {
            GameManager::Instance()->StartGame();
        }
        LevelManager::Instance()->SetVIPLevel(true);
        GameSettingsEvents::GameSettingsUpdated.Raise();
        EXPECT_EQ(LevelManager::Instance()->IsVIPLevel(), hasStarted);
    }
}

TEST(LevelList, NewSettingsKeepADeclinedHelicopterDeclinedUntilTheNextLevel) {
    TestGame game;
    std::dynamic_pointer_cast<PathwardenLevel>(LevelOrderManager::Instance()->GetServerLevelData(0))->isVIPLevel = true;
    LevelManager& levels = *LevelManager::Instance();
    levels.SetCurrentLevel();
    ASSERT_TRUE(levels.IsVIPLevel());
    levels.DeclineVIPLevel();
    GameSettingsEvents::GameSettingsUpdated.Raise(); // before the start as well as during the level
    EXPECT_FALSE(levels.IsVIPLevel());
    // Setting the level again, even to the same one, forgets the refusal and goes back to the
    // level's own flag.
    levels.SetCurrentLevel();
    EXPECT_TRUE(levels.IsVIPLevel());
}

} // namespace

} // namespace pw

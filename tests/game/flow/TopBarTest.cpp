/*
 * Checks what the progress bar, the new-landscape banner and the start screen's week tell the
 * player. Two tests put tables of cases to static functions; the others play the game and read
 * what is on screen by object name. LetTheNextDriverGo carries out a single let-go, for the test
 * that must know which one moves the bar. Notices and banners come and go by themselves, so the
 * tests step a set number of ticks before they look.
 */
#include "base/Tracked.h"
#include "core/Brelvo.h"
#include "engine/ui/graphics/Text.h"
#include "game/common/Tuning.h"
#include "game/common/progress/ProgressionManager.h"
#include "game/common/save/GameBuckets.h"
#include "game/flow/progress/ProgressUI.h"
#include "game/patrol/hud/NewThemeCelebration.h"
#include "settings/flow/ProgressionSettings.h"
#include "settings/patrol/ThemeSettings.h"
#include "support/TestGame.h"

#include <gtest/gtest.h>

namespace pw {
namespace {

// Text that is not on screen gives a fixed phrase, so a comparison fails with a readable message
// instead of reading through a null reference.
std::string TextOf(std::string_view name) {
    const Ref<SceneObject> shown = Session::Showing(name);
    return shown ? shown->GetComponent<Text>()->GetText() : "(not showing)";
}

// The let-go button is waited for after the scan, and the last two steps let the tap take effect
// before the caller looks.
void LetTheNextDriverGo(TestGame& game) {
    game.Player().Scan();
    ASSERT_TRUE(game->StepUntil([] { return Session::ButtonFor("SendLetGoButtonPress") != nullptr; }));
    game->Step(30); // until the buttons take taps
    game->Tap(*Session::ButtonFor("SendLetGoButtonPress"));
    game->Step(2);
}

// The bar has one segment for each let-go needed to fill it, so 0.2 gives 5 and 0.25 gives 4. The
// number is held between 3 and 8: 0.5 gives 3 and not 2, 0.1 gives 8 and not 10, and a value of 0
// also gives 3. Level 0 has 4 segments even at 0.2.
TEST(TopBar, HasASegmentForEachLetGo) {
    TestGame game;
    float& letGo = RemoteTuning().progressionSettings->letGoValue;
    const struct {
        float value;
        int level;
        int segments;
    } cases[] = {{0.2f, 2, 5}, {0.2f, 0, 4}, {0.25f, 5, 4}, {0.34f, 5, 3}, {0.1f, 5, 8}, {0.5f, 5, 3}, {0, 5, 3}};
    for (const auto& [value, level, segments] : cases) {
        letGo = value;
        EXPECT_EQ(ProgressUI::SegmentCount(level), segments) << value << " on level " << level;
    }
}

TEST(TopBar, SaysWhyALetGoLeavesAnAlmostFullBarAlone) {
    TestGame game;
    game.StartLevel(2);
    LetTheNextDriverGo(game);
    EXPECT_FALSE(Session::Showing("NoProgressNotice")) << "this one moved the bar";
    // The limit lies just under one fifth, because a sum of floats need not reach 0.2 exactly.
    game.Player().PlayUntil([] { return ProgressionManager::Instance()->ProgressionBarPercent() > 0.199f; });
    EXPECT_EQ(TextOf("Count"), "1/5");

    // Three more let-gos fill four fifths; the fifth let-go would end the day, which only a stop may do.
    ProgressionManager::Instance()->AddToProgress(0.6f);
    game.Player().PlayUntil([] { return ProgressionManager::Instance()->ProgressionBarPercent() > 0.799f; });
    EXPECT_EQ(TextOf("Count"), "4/5");
    LetTheNextDriverGo(game);
    ASSERT_TRUE(Session::Showing("NoProgressNotice"));
    EXPECT_EQ(TextOf("Why"), "Letting go can't end the day");
    EXPECT_EQ(TextOf("What"), "Pull someone over!");
    game->Step(240);
    EXPECT_FALSE(Session::Showing("NoProgressNotice")) << "it goes after a moment";
    // The bar is still at four fifths after the notice has gone, so the refused let-go was not
    // added late either.
    EXPECT_NEAR(ProgressionManager::Instance()->ProgressionBarPercent(), 0.8f, 1e-3f);
}

// Farm unlocks on level 5 and a landscape stays for three levels, so its first stay is levels 5 to
// 7; level 4 is too early and level 8 too late. Having welcomed Farm ends its newness, while
// having welcomed Town has no bearing on it.
TEST(TopBar, ANewLandscapeIsNewOnlyOnItsFirstStayAndUntilItHasBeenWelcomed) {
    TestGame game;
    ThemeSettings settings;
    settings.changeThemeEveryXLevels = 3;
    settings.themeData.resize(2);
    settings.themeData[0].clientID = "Town";
    settings.themeData[1].clientID = "Farm";
    settings.themeData[1].unlockOnLevel = 5;
    const struct {
        const char* theme;
        int level;
        std::vector<std::string> welcomed;
        bool isNew;
    } cases[] = {
        {"Farm", 5, {}, true},        {"Farm", 6, {}, true}, // after a story level on its unlock level
        {"Farm", 7, {}, true},        {"Farm", 8, {}, false},      {"Farm", 4, {}, false},
        {"Farm", 5, {"Farm"}, false}, {"Farm", 5, {"Town"}, true}, {"Town", 0, {}, false}, // where the game begins
        {"Snow", 5, {}, false},                                                            // not in the settings
    };
    for (const auto& [theme, level, welcomed, isNew] : cases) {
        EXPECT_EQ(NewThemeCelebration::IsNew(theme, level, settings, welcomed), isNew) << theme << " on " << level;
    }
}

TEST(TopBar, WelcomesANewLandscapeOnce) {
    const auto patrolling = [] { return Session::Showing("PatrolGameScreen") != nullptr; };
    TestGame game;
    game.StartLevel(1);
    game.Player().PlayUntil(patrolling);
    EXPECT_FALSE(Session::Showing("NewThemeBanner")) << "the landscape of the first level is not new";

    const int highway = 3;
    game.StartLevel(highway);
    game.Player().PlayUntil(patrolling);
    ASSERT_TRUE(Session::Showing("NewThemeBanner"));
    game->Step(40); // its name comes in after the picture
    EXPECT_EQ(TextOf("Name"), "The Highway");
    game->Step(260);
    EXPECT_FALSE(Session::Showing("NewThemeBanner")) << "it is a moment, not a fixture";

    // A relaunch drops what was held in memory, so the banner can stay away only if the welcome
    // was saved.
    game.Relaunch(); // the same level again
    game.Player().PlayUntil(patrolling);
    game->Step(2);
    EXPECT_FALSE(Session::Showing("NewThemeBanner"));
}

TEST(TopBar, TheStartScreensWeekTicksOffTheDaysDoneAndLightsToday) {
    TestGame game;
    game.StartLevel(2);
    // Days count from 0, so 2 means that two days are done and the third, Wednesday, is today. It
    // is saved before the relaunch so that the new start reads it.
    Brelvo::SetInt(BucketGameplay::DAY_OF_WEEK, 2);
    Brelvo::Save();
    game.Relaunch();
    const Ref<SceneObject> week = Session::Showing("Days");
    ASSERT_TRUE(week);
    std::string seen;
    for (int day = 0; day < week->ChildCount(); ++day) {
        const SceneObject& pip = week->Child(day);
        // Each pip becomes one letter: x for done, o for today and a dot for a day to come. Done
        // is asked first and wins if both marks are on.
        seen += pip.Find("Done")->IsActiveSelf() ? 'x' : pip.Find("Today")->IsActiveSelf() ? 'o' : '.';
    }
    EXPECT_EQ(seen, "xxo....");
    EXPECT_EQ(TextOf("Day"), "Wednesday");
    EXPECT_EQ(TextOf("Number"), "3");
}

} // namespace
} // namespace pw

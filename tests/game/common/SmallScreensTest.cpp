/*
 * Opens small screens and the settings pop-up in a running game and uses them through their
 * buttons, as a player would. Frames are stepped after each change, because a screen or pop-up
 * needs some to appear or go.
 */
#include "core/Brelvo.h"
#include "core/popups/PopUpSettings.h"
#include "game/common/screens/GameScreenManager.h"
#include "settings/GameSettings.h"
#include "settings/services/Links.h"
#include "support/TestGame.h"

#include <gtest/gtest.h>

namespace pw {

namespace {

TEST(SmallScreens, EachShowsAndThoseWithAButtonLeadBackToTheStart) {
    using enum GameScreenManager::ScreenID;
    TestGame game;
    struct Case {
        GameScreenManager::ScreenID screen;
        const char* name;
        const char* action;
    };
    for (const auto [screen, name, action] :
         std::initializer_list<Case>{{GAME_SCREEN, "GameScreen", nullptr},
                                     {STAGE_COMPLETE, "StageCompleteScreen", nullptr},
                                     {LEVEL_SELECT, "LevelSelectScreen", "OnBackPressed"},
                                     {GAME_OVER, "GameOverScreen", "ResetGame"}}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(GameScreenManager::PushScreen(screen));
        game->Step(60);
        ASSERT_TRUE(Session::Showing(name));
        // A screen without an action has no button to test, so the test itself pops it. Either way
        // the player must end at the start screen, which also readies the next case.
        action ? game->Tap(*Session::ButtonFor(action)) : GameScreenManager::PopScreen();
        game->Step(5);
        EXPECT_FALSE(Session::Showing(name));
        EXPECT_TRUE(Bot::IsAtStartScreen());
    }
}

TEST(SmallScreens, ThePublishersButtonShowsOnlyWithALinkAndOpensIt) {
    TestGame game;
    // Opens the pop-up and returns its publish button, or null when that is not showing.
    const auto openSettings = [&] {
        PopUpBase::ShowPopup<PopUpSettings>(PopUpSettings::PREFAB_NAME);
        game->Step(60);
        return Session::ButtonFor("OnPublishPressed");
    };
    EXPECT_FALSE(openSettings());
    // The first pop-up is closed before the link is set, so the second one is opened with the link
    // in place.
    game->Tap(*Session::ButtonFor("OnClosePressed"));
    game->Step(60);

    Brelvo::GetGameSettings()->links->publishingLink = "https://publisher.example";
    const Ref<SceneObject> button = openSettings();
    ASSERT_TRUE(button);
    EXPECT_FALSE(Session::Showing("Banner"));
    std::string log;
    // Collects the log from here to the end of the test; the opened link is recognised by its
    // address in these lines.
    const Log::Sink sink([&](Log::Level, std::string_view line) { log += line; });
    game->Tap(*button);
    EXPECT_NE(log.find("https://publisher.example"), std::string::npos);
}

} // namespace

} // namespace pw

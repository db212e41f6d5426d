/*
 * Registers the small screens and gives three of them the actions that their templates can call by
 * name.
 */
#include "game/common/screens/SmallScreens.h"

#include "engine/fields/Fields.h"
#include "game/common/GameplayEvents.h"
#include "game/common/screens/GameScreenManager.h"

namespace pw {

PW_REGISTER(GameScreen);
PW_REGISTER(GameScreenSample1);
PW_REGISTER(GameScreenSample2);
PW_REGISTER(GameScreenSample3);
PW_REGISTER(GameOverScreen);
PW_REGISTER(StageCompleteScreen);
PW_REGISTER(LevelSelectScreen);
PW_REGISTER(ScreenFade);

void GameScreenSample3::Describe(Fields<GameScreenSample3>& fields) {
    fields.Inherit<GameScreen>();
    fields.Action("OnPressedComplete", &GameScreenSample3::OnPressedComplete);
}

void GameScreenSample3::OnPressedComplete() {
    // Only announces the win; what follows is up to the listeners of the event.
    GameplayEvents::SendMinigameWinEvent();
}

void GameOverScreen::Describe(Fields<GameOverScreen>& fields) {
    fields.Inherit<Screen>();
    fields.Action("ResetGame", &GameOverScreen::ResetGame);
}

void GameOverScreen::ResetGame() {
    // Swaps the top screen for the start screen and touches neither the level nor its progress, so
    // a reset of those cannot be expected from here.
    GameScreenManager::ReplaceScreen(GameScreenManager::ScreenID::START_SCREEN);
}

void StageCompleteScreen::Describe(Fields<StageCompleteScreen>& fields) {
    fields.Inherit<Screen>();
    fields.Action("ResetGame", &StageCompleteScreen::ResetGame);
}

} // namespace pw

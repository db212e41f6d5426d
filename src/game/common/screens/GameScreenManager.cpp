/*
 * Maps screen ids to template paths and passes the calls on to the ScreenManager, which holds the
 * stack itself. No state is kept here.
 */
#include "game/common/screens/GameScreenManager.h"

#include "core/ui/Screen.h"
#include "core/ui/ScreenManager.h"

namespace pw {

namespace {

// Indexed by ScreenID, so both lists must keep the same order: PATROLMINIGAMESCREEN is 7, and
// entry 7 is the PatrolGameScreen path. "NONE" only fills place 0 and is not a path.
constexpr std::array SCREEN_DIR{
    "NONE",
    "Prefabs/Screens/StartScreen",
    "Prefabs/Screens/GameScreen",
    "Prefabs/Screens/LevelCompleteScreen",
    "Prefabs/Screens/GameOverScreen",
    "Prefabs/Screens/LevelSelectScreen",
    "Prefabs/Screens/StageCompleteScreen",
    "Prefabs/Screens/PatrolGameScreen",
    "Prefabs/Screens/InterrogationGameScreen",
    "Prefabs/Screens/ChaseGameScreen",
    "Prefabs/Screens/ObjectCustomisationScreen",
    "Prefabs/Screens/PoliceStoryGameScreen",
    "Prefabs/Screens/PoliceChaseScreen",
    "Prefabs/Screens/CityMapScreen",
    "Prefabs/Screens/StartScreenVariant",
};

} // namespace

std::string_view GameScreenManager::GetScreenDir(ScreenID screen) {
    // An id beyond the table throws std::out_of_range instead of reading past its end.
    return SCREEN_DIR.at(static_cast<std::size_t>(screen));
}

Ref<Screen> GameScreenManager::PushScreen(ScreenID screen, bool pushBehind) {
    return ScreenManager::Instance()->PushScreen(GetScreenDir(screen), pushBehind);
}

Ref<Screen> GameScreenManager::ReplaceScreen(ScreenID screen, bool pushBehind) {
    return ScreenManager::Instance()->ReplaceScreen(GetScreenDir(screen), pushBehind);
}

void GameScreenManager::PopScreen() {
    ScreenManager::Instance()->PopScreen();
}

} // namespace pw

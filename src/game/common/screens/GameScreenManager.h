/*
 * Declares the static calls that let game code name a screen by id instead of by template path.
 */
#pragma once

#include "base/Ref.h"

#include <string_view>

namespace pw {

class Screen;

/// Puts the game's screens on the screen stack by id.
class GameScreenManager {
public:
    // The values are indices into SCREEN_DIR in the source file, so a new id goes in at the same
    // place in both; adding it at the end leaves the others unmoved.
    enum class ScreenID {
        NONE,
        START_SCREEN,
        GAME_SCREEN,
        LEVEL_COMPLETE,
        GAME_OVER,
        LEVEL_SELECT,
        STAGE_COMPLETE,
        PATROLMINIGAMESCREEN,
        INTERRPGATIONMINIGAMESCREEN,
        CHASE_GAME_SCREEN,
        OBJECT_CUSTOMISATION_SCREEN,
        POLICE_STORY_GAME_SCREEN,
        POLICE_CHASE_SCREEN,
        CITY_MAP_SCREEN,
        START_SCREEN_VARIANT,
    };

    static std::string_view GetScreenDir(ScreenID screen);
    static Ref<Screen> PushScreen(ScreenID screen, bool pushBehind = false);
    static Ref<Screen> ReplaceScreen(ScreenID screen, bool pushBehind = false);
    static void PopScreen();
};

} // namespace pw

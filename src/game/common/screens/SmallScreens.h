#pragma once

#include "core/ui/Screen.h"

namespace pw {

/// The base of the screens that are shown during play.
class GameScreen : public Screen {};

/// Starting points for a new minigame's screen.
class GameScreenSample1 : public GameScreen {};
class GameScreenSample2 : public GameScreen {};

class GameScreenSample3 : public GameScreen {
public:
    static void Describe(Fields<GameScreenSample3>& fields);
    void OnPressedComplete();
};

class GameOverScreen : public Screen {
public:
    static void Describe(Fields<GameOverScreen>& fields);
    void ResetGame();
};

class StageCompleteScreen : public Screen {
public:
    static void Describe(Fields<StageCompleteScreen>& fields);
    /// A stage leads straight on to the next, so there is nothing to reset.
    void ResetGame() {}
};

class LevelSelectScreen : public Screen {};

/// Marks the object that fades a screen.
class ScreenFade : public Component {};

} // namespace pw

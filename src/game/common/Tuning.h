#pragma once

#include "game/common/GameplaySettings.h"
#include "settings/PathwardenGameSettings.h"

namespace pw {

/// The values that ship with the game.
const GameplaySettings& LocalTuning();

/// The values that the back-end can change at any time, so do not keep this across frames.
const PathwardenGameSettings& RemoteTuning();

/// The index of the level being played, from 0.
int CurrentLevel();

} // namespace pw

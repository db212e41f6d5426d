#pragma once

#include "game/common/GameplaySettings.h"
#include "settings/GameSettings.h"
#include "settings/PathwardenGameSettings.h"

namespace pw {

/// The values that ship with the game.
const GameplaySettings& LocalTuning();

/// The settings document that the back-end can replace at any time, so do not keep this across frames. Without a
/// settings manager, a document whose groups all read as their defaults.
const GameSettings& RemoteSettings();

/// The game's own part of the settings document, on the same terms.
const PathwardenGameSettings& RemoteTuning();

/// The index of the level being played, from 0.
int CurrentLevel();

} // namespace pw

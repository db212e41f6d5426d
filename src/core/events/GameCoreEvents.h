#pragma once

#include "base/Event.h"

namespace pw {

/// What the progress store announces.
struct GameCoreEvents {
    static inline StaticEvent<> LevelCompleted;

    static void SendLevelCompletedEvent() { LevelCompleted.Raise(); }
};

} // namespace pw

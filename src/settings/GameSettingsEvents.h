#pragma once

#include "base/Event.h"

namespace pw {

/// Tells features when to read their settings groups again.
struct GameSettingsEvents {
    /// Raised once a downloaded document has become the current one. A cached document arrives silently.
    PW_EVENT(GameSettingsUpdated, SendGameSettingsUpdatedEvent);
};

} // namespace pw

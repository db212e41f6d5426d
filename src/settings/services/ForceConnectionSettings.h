#pragma once

#include "serverobjects/ServerObjectBase.h"

namespace pw {

/// The gate that demands a connection, once the player has reached all three counts.
struct ForceConnectionSettings : ServerObjectBase {
    int showAfterXBoots = 0;
    int showAfterXSessions = 0;
    int showAfterXGames = 0;
    bool enabled = false;

    void AddMappings(KeyMap& keys) const override;
};

} // namespace pw

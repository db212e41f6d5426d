#pragma once

#include "settings/GameSettings.h"

#include <cstdint>
#include <string>
#include <vector>

namespace pw {

/// The prize box and its keys. Past its end, each order repeats its last few entries.
struct GameSettings::PrizeBoxSettings : ServerObjectBase {
    int giveKeyEveryX = 0; // levels; 0 for never
    std::vector<int> prizeOrder;
    std::vector<int> cosmeticUnlockOrder;
    std::string adLocation;
    std::int64_t timeBeforeNoThanksAppears = 0; // milliseconds
    int forceCosmeticAfterX = 0;                // visits without one
    int repeatLastXPrizeOrder = 0;
    bool enabled = false;
    int repeatLastCosmeticUnlockOrder = 0;
    float prizeOrderScalar = 1.0f;

    void AddMappings(KeyMap& keys) const override;
};

} // namespace pw

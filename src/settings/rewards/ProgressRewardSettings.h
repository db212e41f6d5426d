#pragma once

#include "settings/GameSettings.h"

#include <cstdint>
#include <string>
#include <vector>

namespace pw {

/// The cosmetic that fills up as levels are completed. Times are in milliseconds.
struct GameSettings::ProgressRewardSettings : ServerObjectBase {
    int progressTowardsRewardDefault = 0;           // percent for each level
    std::vector<int> progressTowardsRewardOverride; // by level; negative for the default
    std::int64_t fillLerpTime = 0;
    bool isEnabled = false;
    bool useRewardAd = false;
    std::string adLocation;
    std::int64_t timeBeforeNoThanksShown = 0;
    std::int64_t stillLockedContinueTime = 0;

    void AddMappings(KeyMap& keys) const override;
};

} // namespace pw

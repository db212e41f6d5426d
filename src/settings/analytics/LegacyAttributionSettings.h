#pragma once

#include "settings/GameSettings.h"

#include <string>
#include <vector>

namespace pw {

/// The conversion values of the attribution service that was used before the present one.
struct GameSettings::LegacyAttributionSettings : ServerObjectBase {
    int attributionWindow = 0;
    std::string conversionMethod;       // "revenue", "impression", "session" or "session_time"
    std::vector<float> conversionTable; // the threshold of each conversion value
    float averageRVAdRevenue = 0.0f;
    float averageIntAdRevenue = 0.0f;

    void AddMappings(KeyMap& keys) const override;
};

} // namespace pw

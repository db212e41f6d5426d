#pragma once

#include "settings/GameSettings.h"
#include "settings/analytics/LegacyAttributionSettings.h"

namespace pw {

/// How play is turned into conversion values for install attribution.
struct GameSettings::AttributionConversionSettings : LegacyAttributionSettings {
    int systemDisableAfterHours = 0; // counted from the install
    bool sendRawConversionData = false;

    void AddMappings(KeyMap& keys) const override;
};

} // namespace pw

#include "settings/analytics/LegacyAttributionSettings.h"

#include "serverobjects/KeyMap.h"

namespace pw {

void GameSettings::LegacyAttributionSettings::AddMappings(KeyMap& keys) const {
    keys.Add("attributionWindow", &LegacyAttributionSettings::attributionWindow);
    keys.Add("conversionMethod", &LegacyAttributionSettings::conversionMethod);
    keys.Add("conversionTable", &LegacyAttributionSettings::conversionTable);
    keys.Add("averageRVAdRevenue", &LegacyAttributionSettings::averageRVAdRevenue);
    keys.Add("averageIntAdRevenue", &LegacyAttributionSettings::averageIntAdRevenue);
}

} // namespace pw

#include "settings/analytics/AttributionConversionSettings.h"

#include "serverobjects/KeyMap.h"

namespace pw {

void GameSettings::AttributionConversionSettings::AddMappings(KeyMap& keys) const {
    LegacyAttributionSettings::AddMappings(keys);
    keys.Add("systemDisableAfterHours", &AttributionConversionSettings::systemDisableAfterHours);
    keys.Add("sendDataToAppsFlyer", &AttributionConversionSettings::sendRawConversionData);
}

} // namespace pw

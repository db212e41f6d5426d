/*
 * Registers the traffic scale and the count of good scans behind each driver replacement.
 */
#include "settings/patrol/TrafficSettings.h"

#include "serverobjects/KeyMap.h"

namespace pw {

void TrafficSettings::AddMappings(KeyMap& keys) const {
    keys.Add("trafficDensity", &TrafficSettings::trafficDensity);
    keys.Add("replaceDriverEveryXGoodScans", &TrafficSettings::replaceDriverEveryXGoodScans);
}

} // namespace pw

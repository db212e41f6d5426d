#include "settings/analytics/FirehoseSettings.h"

#include "serverobjects/KeyMap.h"

namespace pw {

void FirehoseSettings::AddMappings(KeyMap& keys) const {
    keys.Add("enabled", &FirehoseSettings::enabled);
    keys.Add("countToSend", &FirehoseSettings::countToSend);
    keys.Add("apiEndPoint", &FirehoseSettings::apiEndPoint);
    keys.Add("debugMode", &FirehoseSettings::debugMode);
}

} // namespace pw

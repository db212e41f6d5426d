#include "settings/PathwardenGameSettings.h"

#include "serverobjects/KeyMap.h"

namespace pw {

void PathwardenGameSettings::AddMappings(KeyMap& keys) const {
    keys.Add("youEarnedVideoRewardButtons", &PathwardenGameSettings::youEarnedVideoRewardButtons);
    keys.Add("objectCustomisationSettings", &PathwardenGameSettings::objectCustomisationSettings);
    keys.Add("bribeSettings", &PathwardenGameSettings::bribeSettings);
    keys.Add("earningsSettings", &PathwardenGameSettings::earningsSettings);
    keys.Add("themeSettings", &PathwardenGameSettings::themeSettings);
    keys.Add("progressionSettings", &PathwardenGameSettings::progressionSettings);
    keys.Add("scannerSettings", &PathwardenGameSettings::scannerSettings);
    keys.Add("chaseSettings", &PathwardenGameSettings::chaseSettings);
    keys.Add("playerCarSettings", &PathwardenGameSettings::playerCarSettings);
    keys.Add("earningsQTESettings", &PathwardenGameSettings::earningsQTESettings);
    keys.Add("resultsScreenSettings", &PathwardenGameSettings::resultsScreenSettings);
    keys.Add("uiSettings", &PathwardenGameSettings::uiSettings);
    keys.Add("toolSettings", &PathwardenGameSettings::toolSettings);
    keys.Add("trafficSettings", &PathwardenGameSettings::trafficSettings);
    keys.Add("audioSettings", &PathwardenGameSettings::audioSettings);
    keys.Add("policeStorySettings", &PathwardenGameSettings::policeStorySettings);
    keys.Add("vipSettings", &PathwardenGameSettings::vipSettings);
    keys.Add("cityMapSettings", &PathwardenGameSettings::cityMapSettings);
}

} // namespace pw

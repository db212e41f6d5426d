#include "settings/flow/CityMapSettings.h"

#include "serverobjects/KeyMap.h"

namespace pw {

void CityMapSettings::AddMappings(KeyMap& keys) const {
    keys.Add("metaMoneyFTUE", &CityMapSettings::metaMoneyFTUE);
    keys.Add("metaMoneyRepeatFTUEEveryX", &CityMapSettings::metaMoneyRepeatFTUEEveryX);
    keys.Add("cityMetagameTutorial", &CityMapSettings::cityMetagameTutorial);
    keys.Add("cityMetagameButton", &CityMapSettings::cityMetagameButton);
    keys.Add("cityMetagameIntegration", &CityMapSettings::cityMetagameIntegration);
    keys.Add("cityMetagameIntegrationAppearsEveryXLevel", &CityMapSettings::cityMetagameIntegrationAppearsEveryXLevel);
    keys.Add("buttonAppearsOnLevel", &CityMapSettings::buttonAppearsOnLevel);
    keys.Add("territoryUnlocksAtLevelX", &CityMapSettings::territoryUnlocksAtLevelX);
    keys.Add("percentageOfLevelEarnings", &CityMapSettings::percentageOfLevelEarnings);
    keys.Add("minTimeAway", &CityMapSettings::minTimeAway);
    keys.Add("maxTimeAway", &CityMapSettings::maxTimeAway);
}

} // namespace pw

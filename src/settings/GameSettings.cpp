#include "settings/GameSettings.h"

#include "serverobjects/KeyMap.h"
#include "settings/PathwardenGameSettings.h"
#include "settings/analytics/AttributionConversionSettings.h"
#include "settings/rewards/GameplaySettingsGroup.h"

namespace pw {

void GameSettings::AddMappings(KeyMap& keys) const {
    ServerObjectDocument::AddMappings(keys);
    keys.Add("adPlacementProviderWaterfall", &GameSettings::adPlacementProviderWaterfall);
    keys.Add("adSettings", &GameSettings::adSettings);
    keys.Add("abGroup", &GameSettings::abGroup);
    keys.Add("analyticsSampling", &GameSettings::analitycsSamplingSettings);
    keys.Add("crossPromotionGlobalSettings", &GameSettings::crossPromotionSettings);
    keys.Add("firehoseSettings", &GameSettings::firehoseSettings);
    keys.Add("forceConnectionSettings", &GameSettings::forceConnectionSettings);
    keys.Add("gdpr", &GameSettings::gdpr);
    keys.Add("gameID", &GameSettings::gameID);
    keys.Add("idfaSettings", &GameSettings::idfaSettings);
    keys.Add("veskarSettings", &GameSettings::veskarSettings);
    keys.Add("links", &GameSettings::links);
    keys.Add("mutationHistorySettings", &GameSettings::mutationHistorySettings);
    keys.Add("pushNotificationInfos", &GameSettings::pushNotificationInfos);
    keys.Add("pushNotificationSettings", &GameSettings::pushNotificationSettings);
    keys.Add("ratingsSettings", &GameSettings::ratingsSettings);
    keys.Add("webImageSettings", &GameSettings::webImageSettings);
    keys.Add("tenjinAttributionSettings", &GameSettings::legacyAttributionSettings);
    keys.Add("appsFlyerAttributionSettings", &GameSettings::attributionConversionSettings);
    keys.Add("xPromoSettings", &GameSettings::xPromoSettings);
    keys.Add("loadGameSettings", &GameSettings::loadGameSettings);
    ProjectAddMappings(keys);
}

void GameSettings::ProjectAddMappings(KeyMap& keys) {
    keys.Add("gameplaySettings", &GameSettings::gameplaySettings);
    keys.Add("offlineEarningsVideoRewardButton", &GameSettings::offlineEarningsVideoRewardButton);
    keys.Add("pathwardenSettings", &GameSettings::pathwardenGameSettings);
}

bool GameSettings::IsNewer(const ServerObjectBase* other) const {
    return gameID == GAME_ID && ServerObjectDocument::IsNewer(other);
}

} // namespace pw

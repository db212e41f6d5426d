#pragma once

#include "serverobjects/Group.h"
#include "serverobjects/ServerObjectDocument.h"
#include "settings/ads/AdPlacementProviderWaterfall.h"
#include "settings/ads/AdSettings.h"
#include "settings/ads/CrossPromotionSettings.h"
#include "settings/ads/XPromoSettings.h"
#include "settings/analytics/AnalyticsSamplingSettings.h"
#include "settings/analytics/FirehoseSettings.h"
#include "settings/services/BVIDFASettings.h"
#include "settings/services/ForceConnectionSettings.h"
#include "settings/services/GDPR.h"
#include "settings/services/Links.h"
#include "settings/services/LoadGameSettings.h"
#include "settings/services/MutationHistorySettings.h"
#include "settings/services/PushNotificationInfo.h"
#include "settings/services/PushNotificationSettings.h"
#include "settings/services/RatingsSettings.h"
#include "settings/services/VeskarSettings.h"
#include "settings/services/WebImageSettings.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace pw {

struct PathwardenGameSettings;

/// The settings document: the back-end's way to tune the game without a new build. It is replaced whole, so ask for
/// the current one each time. Include PathwardenGameSettings.h for the game's own groups.
struct GameSettings : ServerObjectDocument {
    static constexpr const char* OBJECT_TYPE = "game";
    static constexpr const char* OBJECT_ID = "settings";
    static constexpr const char* GAME_ID = "dunmarsh";

    struct AttributionConversionSettings;
    struct BribeSettings;
    struct CosmeticSettings;
    struct EarningsQTESettings;
    struct EarningsSettings;
    struct GameplaySettings;
    struct LegacyAttributionSettings;
    struct ObjectCustomisationItemServerData;
    struct ObjectCustomisationServerCategoryData;
    struct ObjectCustomisationSettings;
    struct PrizeBoxSettings;
    struct ProgressRewardSettings;
    struct UpgradeSettings;
    struct VideoRewardButtonSettings;

    Group<AdPlacementProviderWaterfall> adPlacementProviderWaterfall;
    Group<AdSettings> adSettings;
    std::string abGroup = "default";
    Group<AnalyticsSamplingSettings> analitycsSamplingSettings;
    Group<CrossPromotionSettings> crossPromotionSettings;
    Group<FirehoseSettings> firehoseSettings;
    Group<ForceConnectionSettings> forceConnectionSettings;
    Group<GDPR> gdpr = std::make_shared<GDPR>();
    std::string gameID;
    Group<BVIDFASettings> idfaSettings;
    Group<VeskarSettings> veskarSettings;
    Group<Links> links;
    Group<MutationHistorySettings> mutationHistorySettings;
    std::vector<PushNotificationInfo> pushNotificationInfos;
    Group<PushNotificationSettings> pushNotificationSettings;
    Group<RatingsSettings> ratingsSettings = std::make_shared<RatingsSettings>();
    Group<WebImageSettings> webImageSettings;
    Group<LegacyAttributionSettings> legacyAttributionSettings;
    Group<AttributionConversionSettings> attributionConversionSettings;
    Group<XPromoSettings> xPromoSettings;
    Group<LoadGameSettings> loadGameSettings;

    Group<GameplaySettings> gameplaySettings;
    Group<VideoRewardButtonSettings> offlineEarningsVideoRewardButton;
    Group<PathwardenGameSettings> pathwardenGameSettings;

    void AddMappings(KeyMap& keys) const override;
    /// Another game's document never replaces a cached one.
    bool IsNewer(const ServerObjectBase* other) const override;

    const Group<AdSettings>& GetAdSettings() const { return adSettings; }
    std::int64_t GetInterstitialGlobalCoolDown() const { return adSettings->interstitialGlobalCoolDown; }

private:
    static void ProjectAddMappings(KeyMap& keys);
};

namespace GameSettingsExtensions {

inline const Group<ForceConnectionSettings>& GetForceConnectionSettings(const GameSettings& settings) {
    return settings.forceConnectionSettings;
}

inline const Group<AdPlacementProviderWaterfall>&
GetAdPlacementProviderWaterfallSettings(const GameSettings& settings) {
    return settings.adPlacementProviderWaterfall;
}

} // namespace GameSettingsExtensions

} // namespace pw

#pragma once

#include "serverobjects/ServerObjectDocument.h"

#include <string>
#include <vector>

namespace pw {

/// One campaign of a house advert: where its clicks go, how much it bids, and its place in its group.
struct XPromoCampaign : ServerObjectBase {
    std::string creativeID;
    std::string campaignID;
    std::string type;
    std::string clickUrl;
    std::string tenjinCampaignName; // only reported
    int impressionIndex = 0;
    float probability = 0;
    float minLtv = 0;
    float bid = 0;

    void AddMappings(KeyMap& keys) const override;
};

/// The answer's summary of the player and its two lists of campaigns.
struct XPromoStruct : ServerObjectDocument {
    static constexpr const char* OBJECT_TYPE = "xpromo_struct";

    float currentLtv = 0;
    int maxImpressionsPerSession = 0;
    int cooldownCount = 0;
    int cooldownMs = 0;
    std::vector<XPromoCampaign> orderedCampaigns;
    std::vector<XPromoCampaign> weightedCampaigns;

    void AddMappings(KeyMap& keys) const override;
};

/// What a house advert shows: its stages, each a media file with its timers.
struct XPromoCreative : ServerObjectDocument {
    static constexpr const char* OBJECT_TYPE = "xpromo_creative";

    struct Timer : ServerObjectBase {
        std::string key;
        int value = 0; // milliseconds

        void AddMappings(KeyMap& keys) const override;
    };

    struct Stage : ServerObjectBase {
        std::string url;
        std::string assetType;
        std::vector<Timer> timers;

        void AddMappings(KeyMap& keys) const override;
    };

    /// Also the id under which its media are cached.
    std::string name;
    std::string adType;
    std::string targetGameID;
    std::string orientation;
    std::vector<Stage> stages;

    void AddMappings(KeyMap& keys) const override;
};

} // namespace pw

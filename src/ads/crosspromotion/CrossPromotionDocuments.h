#pragma once

#include "base/json/Json.h"
#include "serverobjects/ServerObjectDocument.h"

#include <cstdint>
#include <string>

namespace pw {

/// One promotional advert of a location: a looping video with a backup picture and a link to the promoted game.
struct CrossPromotionAd : ServerObjectDocument {
    static constexpr const char* OBJECT_TYPE = "cross_promotion_ad";
    /// A pause slot without content.
    static constexpr std::string_view STATUS_EMPTY = "empty";

    std::string locationId;
    std::string name;
    int adIndex = 0; // the back-end's order, which the game does not use
    std::string videoUrl;
    /// Extra plays before the rotation moves on; negative plays it for ever.
    int loopCount = 0;
    std::string status;
    std::string actionUrl;
    /// Below the content server's address.
    std::string backupImageUrl;
    std::int64_t timer = 0; // milliseconds

    void AddMappings(KeyMap& keys) const override;
};

/// A named place of the game where cross-promotion may show, with its own rules in its custom settings.
struct CrossPromotionLocationInfo : ServerObjectDocument {
    static constexpr const char* OBJECT_TYPE = "cross_promotion_location";

    std::string name;
    bool mute = false;
    bool showAds = false;
    bool dailyReset = false;
    JsonTable customSettings;

    void AddMappings(KeyMap& keys) const override;
};

/// The names of the locations.
struct CrossPromotionTypes {
    static constexpr const char* AMBIENT = "Ambient";
    static constexpr const char* INTERSTITIAL = "Interstitial";
    static constexpr const char* BANNER = "Banner";
    static constexpr const char* BOOT_INTERS = "Boot";
    static constexpr const char* FEATURED = "Feature";
    static constexpr const char* SETTINGS = "Settings Popup";
};

} // namespace pw

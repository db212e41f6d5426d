#pragma once

#include "core/save/BucketBase.h"

#include <string_view>

namespace pw {

// The buckets of the kit's services. Players' saves hold these spellings, so none may change.

/// The identity of this install.
struct BucketDevice : BucketBase {
    static constexpr std::string_view BUCKET_KEY = "BUCKET_DEVICE";
    static constexpr std::string_view VENDOR_ID = "vendor_id";

    BucketDevice() : BucketBase(BUCKET_KEY, {VENDOR_ID}) {}
};

/// Boots, sessions, plays and versions.
struct BucketUseStats : BucketBase {
    static constexpr std::string_view BUCKET_KEY = "BUCKET_USE_STATS";
    static constexpr std::string_view STATS_SESSION_COUNT = "stats_session_count";
    static constexpr std::string_view STATS_BOOT_COUNT = "stats_boot_count";
    static constexpr std::string_view STATS_INSTALL_TIME = "stats_install_time";
    static constexpr std::string_view STATS_SESSION_COUNT_THIS_VERSION = "stats_session_count_this_version";
    static constexpr std::string_view STATS_BOOT_COUNT_THIS_VERSION = "stats_boot_count_this_version";
    static constexpr std::string_view STATS_SESSION_FINISHED_TIME_STAMP = "stats_session_finished_time_stamp";
    static constexpr std::string_view ACCUMULATIVE_SESSION_TIME = "accumulative_session_time";
    static constexpr std::string_view TOTAL_NUMBER_OF_PLAYS = "total_number_of_plays";
    static constexpr std::string_view INTERSTITIALS_WATCHED = "interstitials_watched";
    static constexpr std::string_view CURRENT_INSTALL_VERSION = "current_install_version";
    static constexpr std::string_view ORIGINAL_INSTALL_VERSION = "original_install_version";

    BucketUseStats()
        : BucketBase(BUCKET_KEY, {STATS_SESSION_COUNT, STATS_BOOT_COUNT, STATS_INSTALL_TIME,
                                  STATS_SESSION_COUNT_THIS_VERSION, STATS_BOOT_COUNT_THIS_VERSION,
                                  STATS_SESSION_FINISHED_TIME_STAMP, ACCUMULATIVE_SESSION_TIME, TOTAL_NUMBER_OF_PLAYS,
                                  INTERSTITIALS_WATCHED, CURRENT_INSTALL_VERSION, ORIGINAL_INSTALL_VERSION}) {}
};

/// Reserved for the debugger.
struct BucketDebug : BucketBase {
    static constexpr std::string_view BUCKET_KEY = "BUCKET_DEBUG";
    static constexpr std::string_view DEBUGGER_SETTINGS = "debugger_settings";

    BucketDebug() : BucketBase(BUCKET_KEY, {DEBUGGER_SETTINGS}) {}
};

/// The current level and stage.
struct BucketGameCore : BucketBase {
    static constexpr std::string_view BUCKET_KEY = "BUCKET_GAME_CORE";
    static constexpr std::string_view PROGRESS_MANAGER_LEVEL_INDEX = "progress_manager_level_index";
    static constexpr std::string_view PROGRESS_MANAGER_STAGE_INDEX = "progress_manager_stage_index";

    BucketGameCore() : BucketBase(BUCKET_KEY, {PROGRESS_MANAGER_LEVEL_INDEX, PROGRESS_MANAGER_STAGE_INDEX}) {}
};

/// The answer to the tracking permission.
struct BucketCore : BucketBase {
    static constexpr std::string_view BUCKET_KEY = "BUCKET_CORE";
    static constexpr std::string_view IDFA_HARD_ANSWERED = "IDFA_HARD_ANSWERED";
    static constexpr std::string_view IDFA_HARD_ACCEPTED = "IDFA_HARD_ACCEPTED";

    BucketCore() : BucketBase(BUCKET_KEY, {IDFA_HARD_ANSWERED, IDFA_HARD_ACCEPTED}) {}
};

/// Counts of adverts watched.
struct BucketAds : BucketBase {
    static constexpr std::string_view BUCKET_KEY = "BUCKET_ADS";
    static constexpr std::string_view ADS_WATCHED = "ads_watched";
    static constexpr std::string_view CUSTOM_FIREBASE_AD = "custom_firebase_ad";

    BucketAds() : BucketBase(BUCKET_KEY, {ADS_WATCHED, CUSTOM_FIREBASE_AD}) {}
};

/// Answers and their times, with the consent id as sub-key.
struct BucketGDPR : BucketBase {
    static constexpr std::string_view BUCKET_KEY = "GDPR";
    static constexpr std::string_view AGREED = "agreed_";
    static constexpr std::string_view TIME_AGREED = "time_agreed_";

    BucketGDPR() : BucketBase(BUCKET_KEY, {AGREED, TIME_AGREED}) {}
};

/// Reserved for products that a video pays for.
struct BucketProducts : BucketBase {
    static constexpr std::string_view BUCKET_KEY = "BUCKET_PRODUCTS";
    static constexpr std::string_view VIDEO_REWARD_KEY = "VIDEO_REWARD_KEY_";

    BucketProducts() : BucketBase(BUCKET_KEY, {VIDEO_REWARD_KEY}) {}
};

/// The state of each cross-promotion location, with its name as sub-key.
struct BucketCrossPromotion : BucketBase {
    static constexpr std::string_view BUCKET_KEY = "BUCKET_CROSS_PROMOTION";
    static constexpr std::string_view INTERSTITIAL_SHOWN_TIMESTAMP = "interstitial_shown_timestamp";
    static constexpr std::string_view INTERSTITIAL_BOOT_COUNTER = "interstitial_boot_counter";
    static constexpr std::string_view INTERSTITIAL_BOOT_FIRST = "interstitial_boot_first";
    static constexpr std::string_view INTERSTITIAL_SHOWN_THIS_SESSION = "interstitial_shown_this_session";
    static constexpr std::string_view BANNER_FIRST = "banner_first";
    static constexpr std::string_view BANNER_COUNTER = "banner_counter";
    static constexpr std::string_view CROSS_PROMOTION_LOC_HASH = "CrossPromotionLocHash";
    static constexpr std::string_view CROSS_PROMOTION_LOC_INDEX = "CrossPromotionLocIndex";
    static constexpr std::string_view CROSS_PROMOTION_LOC_DAY = "CrossPromotionLocDay";

    BucketCrossPromotion()
        : BucketBase(BUCKET_KEY, {INTERSTITIAL_SHOWN_TIMESTAMP, INTERSTITIAL_BOOT_COUNTER, INTERSTITIAL_BOOT_FIRST,
                                  INTERSTITIAL_SHOWN_THIS_SESSION, BANNER_FIRST, BANNER_COUNTER,
                                  CROSS_PROMOTION_LOC_HASH, CROSS_PROMOTION_LOC_INDEX, CROSS_PROMOTION_LOC_DAY}) {}
};

/// House-advert impressions; the campaign keys take the campaign id as sub-key.
struct BucketXPromo : BucketBase {
    static constexpr std::string_view BUCKET_KEY = "BUCKET_XPROMO";
    static constexpr std::string_view IMPRESSIONS_COUNT = "impressions_count";
    static constexpr std::string_view CAMPAIGN_INDEX = "campaign_index_";
    static constexpr std::string_view CAMPAIGN_INDEX_TIMESTAMP = "campaign_index_timestamp_";

    BucketXPromo() : BucketBase(BUCKET_KEY, {IMPRESSIONS_COUNT, CAMPAIGN_INDEX, CAMPAIGN_INDEX_TIMESTAMP}) {}
};

/// The two sound switches.
struct BucketAudio : BucketBase {
    static constexpr std::string_view BUCKET_KEY = "Audio";
    static constexpr std::string_view MUSIC_ENABLED = "MUSIC_ENABLED";
    static constexpr std::string_view SFX_ENABLED = "SFX_ENABLED";

    BucketAudio() : BucketBase(BUCKET_KEY, {MUSIC_ENABLED, SFX_ENABLED}) {}
};

/// Whether the player has been asked for a rating.
struct BucketRating : BucketBase {
    static constexpr std::string_view BUCKET_KEY = "BUCKET_RATING";
    static constexpr std::string_view RATING_SHOWN = "RATING_SHOWN";

    BucketRating() : BucketBase(BUCKET_KEY, {RATING_SHOWN}) {}
};

/// The vibration switch.
struct BucketHaptic : BucketBase {
    static constexpr std::string_view BUCKET_KEY = "BUCKET_HAPTIC_MANAGER";
    static constexpr std::string_view HAPTIC_ENABLED = "haptic_enabled";

    BucketHaptic() : BucketBase(BUCKET_KEY, {HAPTIC_ENABLED}) {}
};

/// The group of each test, with the test id as sub-key.
struct BucketClientAB : BucketBase {
    static constexpr std::string_view BUCKET_KEY = "BUCKET_CLIENT_AB";
    static constexpr std::string_view AB_TEST_GROUP = "AB_TEST_GROUP";

    BucketClientAB() : BucketBase(BUCKET_KEY, {AB_TEST_GROUP}) {}
};

/// Unsent events, with their index as sub-key.
struct BucketAnalyticsProviderLocalStorage : BucketBase {
    static constexpr std::string_view BUCKET_KEY = "BUCKET_ANALYTICS_PROVIDER_LOCAL_STORAGE";
    static constexpr std::string_view ITEM_COUNT = "item_count";
    static constexpr std::string_view ITEM_JSON = "item_json";

    BucketAnalyticsProviderLocalStorage() : BucketBase(BUCKET_KEY, {ITEM_COUNT, ITEM_JSON}) {}
};

/// Events that are sent once for each install.
struct BucketAnalytics : BucketBase {
    static constexpr std::string_view BUCKET_KEY = "BUCKET_ANALYTICS";
    static constexpr std::string_view SENT_PLAYER_INSTALL_EVENT = "sent_player_install_event";

    BucketAnalytics() : BucketBase(BUCKET_KEY, {SENT_PLAYER_INSTALL_EVENT}) {}
};

/// What the conversion value is computed from.
struct BucketAttribution : BucketBase {
    static constexpr std::string_view BUCKET_KEY = "BUCKET_ATTRIBUTION";
    static constexpr std::string_view MIGRATED_TO_APPSFLYER = "migrated_to_appsflyer";
    static constexpr std::string_view ATTR_TOTAL_IMPRESSIONS = "attr_total_impressions";
    static constexpr std::string_view ATTR_TOTAL_REVENUE = "attr_total_revenue";
    static constexpr std::string_view CURRENT_CV = "current_cv";
    static constexpr std::string_view REVENUE_SINCE_LAST_CV_UPDATE = "revenue_since_last_cv_update";
    static constexpr std::string_view SESSION_TIME_SINCE_LAST_CV_UPDATE = "session_time_since_last_cv_update";

    BucketAttribution()
        : BucketBase(BUCKET_KEY, {MIGRATED_TO_APPSFLYER, ATTR_TOTAL_IMPRESSIONS, ATTR_TOTAL_REVENUE, CURRENT_CV,
                                  REVENUE_SINCE_LAST_CV_UPDATE, SESSION_TIME_SINCE_LAST_CV_UPDATE}) {}
};

} // namespace pw

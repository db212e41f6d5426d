/*
 * Defines the buckets that SaveDataManager creates for itself, one for each service. Each list
 * macro applies the KEY macro it is given to pairs of a constant's name and its stored text, and
 * PW_BUCKET receives the type's name, the bucket key and that list. Other code then writes, for
 * example, BucketUseStats::STATS_BOOT_COUNT. A lookup goes from the key text straight to its
 * bucket, so a key text must be unique across all buckets and not just within its own. A new
 * bucket must also be named in SaveDataManager::CreateBuckets, or its keys store nothing.
 */
#pragma once

#include "core/save/BucketBase.h"

#include <string_view>

namespace pw {

// The buckets of the kit's services. Players' saves hold these spellings, so none may change.

/// The identity of this install.
#define PW_DEVICE_KEYS(KEY) KEY(VENDOR_ID, "vendor_id")
// A single key still goes through a list macro, because PW_BUCKET takes the name of such a macro
// and not the keys themselves.
PW_BUCKET(BucketDevice, "BUCKET_DEVICE", PW_DEVICE_KEYS);

/// Boots, sessions, plays and versions.
#define PW_USE_STATS_KEYS(KEY)                                                                                         \
    KEY(STATS_SESSION_COUNT, "stats_session_count")                                                                    \
    KEY(STATS_BOOT_COUNT, "stats_boot_count")                                                                          \
    KEY(STATS_INSTALL_TIME, "stats_install_time")                                                                      \
    KEY(STATS_SESSION_COUNT_THIS_VERSION, "stats_session_count_this_version")                                          \
    KEY(STATS_BOOT_COUNT_THIS_VERSION, "stats_boot_count_this_version")                                                \
    KEY(STATS_SESSION_FINISHED_TIME_STAMP, "stats_session_finished_time_stamp")                                        \
    KEY(ACCUMULATIVE_SESSION_TIME, "accumulative_session_time")                                                        \
    KEY(TOTAL_NUMBER_OF_PLAYS, "total_number_of_plays")                                                                \
    KEY(INTERSTITIALS_WATCHED, "interstitials_watched")                                                                \
    KEY(CURRENT_INSTALL_VERSION, "current_install_version")                                                            \
    KEY(ORIGINAL_INSTALL_VERSION, "original_install_version")
// UseStatsManager keeps the counts as ints, but the install time, the session end and the
// accumulated time through SetLong, which stores text. GetInt on one of those would give its
// default. The two counts that end in "_this_version" go back to 0 when the running version
// differs from current_install_version.
PW_BUCKET(BucketUseStats, "BUCKET_USE_STATS", PW_USE_STATS_KEYS);

/// Reserved for the debugger.
#define PW_DEBUG_KEYS(KEY) KEY(DEBUGGER_SETTINGS, "debugger_settings")
// Created together with the other buckets, so a value set under this key is held and saved like
// the rest.
PW_BUCKET(BucketDebug, "BUCKET_DEBUG", PW_DEBUG_KEYS);

/// The current level and stage.
#define PW_GAME_CORE_KEYS(KEY)                                                                                         \
    KEY(PROGRESS_MANAGER_LEVEL_INDEX, "progress_manager_level_index")                                                  \
    KEY(PROGRESS_MANAGER_STAGE_INDEX, "progress_manager_stage_index")
// BucketGameplaySubmodule copies its old level and stage here while the saves load. The "_index"
// ending keeps these texts apart from the old ones; with equal texts the key could not tell which
// bucket is meant.
PW_BUCKET(BucketGameCore, "BUCKET_GAME_CORE", PW_GAME_CORE_KEYS);

/// The answer to the tracking permission.
#define PW_CORE_KEYS(KEY)                                                                                              \
    KEY(IDFA_HARD_ANSWERED, "IDFA_HARD_ANSWERED")                                                                      \
    KEY(IDFA_HARD_ACCEPTED, "IDFA_HARD_ACCEPTED")
// The capitals are part of the stored texts, unlike in most of the other lists.
PW_BUCKET(BucketCore, "BUCKET_CORE", PW_CORE_KEYS);

/// Counts of adverts watched.
#define PW_ADS_KEYS(KEY)                                                                                               \
    KEY(ADS_WATCHED, "ads_watched")                                                                                    \
    KEY(CUSTOM_FIREBASE_AD, "custom_firebase_ad")
PW_BUCKET(BucketAds, "BUCKET_ADS", PW_ADS_KEYS);

/// Answers and their times, with the consent id as sub-key.
#define PW_GDPR_KEYS(KEY)                                                                                              \
    KEY(AGREED, "agreed_")                                                                                             \
    KEY(TIME_AGREED, "time_agreed_")
// The final underscore separates the key from the sub-key, since the two are joined as they are:
// id "7" gives "agreed_7" and "time_agreed_7". The bucket itself is found by the bare "agreed_",
// so callers must pass key and id separately.
PW_BUCKET(BucketGDPR, "GDPR", PW_GDPR_KEYS);

/// Reserved for products that a video pays for.
#define PW_PRODUCTS_KEYS(KEY) KEY(VIDEO_REWARD_KEY, "VIDEO_REWARD_KEY_")
// Ends in an underscore for the same reason as the consent keys: whatever is appended stays
// readable as a separate part.
PW_BUCKET(BucketProducts, "BUCKET_PRODUCTS", PW_PRODUCTS_KEYS);

/// The state of each cross-promotion location, with its name as sub-key.
#define PW_CROSS_PROMOTION_KEYS(KEY)                                                                                   \
    KEY(INTERSTITIAL_SHOWN_TIMESTAMP, "interstitial_shown_timestamp")                                                  \
    KEY(INTERSTITIAL_BOOT_COUNTER, "interstitial_boot_counter")                                                        \
    KEY(INTERSTITIAL_BOOT_FIRST, "interstitial_boot_first")                                                            \
    KEY(INTERSTITIAL_SHOWN_THIS_SESSION, "interstitial_shown_this_session")                                            \
    KEY(BANNER_FIRST, "banner_first")                                                                                  \
    KEY(BANNER_COUNTER, "banner_counter")                                                                              \
    KEY(CROSS_PROMOTION_LOC_HASH, "CrossPromotionLocHash")                                                             \
    KEY(CROSS_PROMOTION_LOC_INDEX, "CrossPromotionLocIndex")                                                           \
    KEY(CROSS_PROMOTION_LOC_DAY, "CrossPromotionLocDay")
// These texts bring no separator of their own, so a location "Main" is kept as
// "banner_counterMain". Adding an underscore to a key would make the values already stored
// unreachable.
PW_BUCKET(BucketCrossPromotion, "BUCKET_CROSS_PROMOTION", PW_CROSS_PROMOTION_KEYS);

/// House-advert impressions; the campaign keys take the campaign id as sub-key.
#define PW_XPROMO_KEYS(KEY)                                                                                            \
    KEY(IMPRESSIONS_COUNT, "impressions_count")                                                                        \
    KEY(CAMPAIGN_INDEX, "campaign_index_")                                                                             \
    KEY(CAMPAIGN_INDEX_TIMESTAMP, "campaign_index_timestamp_")
// One campaign key begins with the other: "campaign_index_" with the id "timestamp_5" and
// "campaign_index_timestamp_" with the id "5" both give "campaign_index_timestamp_5". Campaign ids
// must therefore not begin with "timestamp_".
PW_BUCKET(BucketXPromo, "BUCKET_XPROMO", PW_XPROMO_KEYS);

/// The two sound switches.
#define PW_AUDIO_KEYS(KEY)                                                                                             \
    KEY(MUSIC_ENABLED, "MUSIC_ENABLED")                                                                                \
    KEY(SFX_ENABLED, "SFX_ENABLED")
// Read through GetBool, a switch is on at 1 and off at another number. With nothing stored the
// caller's default decides, so that default is what a new player gets.
PW_BUCKET(BucketAudio, "Audio", PW_AUDIO_KEYS);

/// Whether the player has been asked for a rating.
#define PW_RATING_KEYS(KEY) KEY(RATING_SHOWN, "RATING_SHOWN")
PW_BUCKET(BucketRating, "BUCKET_RATING", PW_RATING_KEYS);

/// The vibration switch.
#define PW_HAPTIC_KEYS(KEY) KEY(HAPTIC_ENABLED, "haptic_enabled")
// The bucket key does not follow from the type's name. It is the stored one, so renaming the type
// must leave it alone.
PW_BUCKET(BucketHaptic, "BUCKET_HAPTIC_MANAGER", PW_HAPTIC_KEYS);

/// The group of each test, with the test id as sub-key.
#define PW_CLIENT_AB_KEYS(KEY) KEY(AB_TEST_GROUP, "AB_TEST_GROUP")
// The test id follows directly: test "12" is kept as "AB_TEST_GROUP12".
PW_BUCKET(BucketClientAB, "BUCKET_CLIENT_AB", PW_CLIENT_AB_KEYS);

/// Unsent events, with their index as sub-key.
#define PW_ANALYTICS_PROVIDER_LOCAL_STORAGE_KEYS(KEY)                                                                  \
    KEY(ITEM_COUNT, "item_count")                                                                                      \
    KEY(ITEM_JSON, "item_json")
// The index also follows directly, so the event at index 3 has its text under "item_json3".
PW_BUCKET(BucketAnalyticsProviderLocalStorage, "BUCKET_ANALYTICS_PROVIDER_LOCAL_STORAGE",
          PW_ANALYTICS_PROVIDER_LOCAL_STORAGE_KEYS);

/// Events that are sent once for each install.
#define PW_ANALYTICS_KEYS(KEY) KEY(SENT_PLAYER_INSTALL_EVENT, "sent_player_install_event")
// The mark lasts as long as the saved data. After DeleteAll, which empties this bucket too, the
// install looks as if the event had not been sent.
PW_BUCKET(BucketAnalytics, "BUCKET_ANALYTICS", PW_ANALYTICS_KEYS);

/// What the conversion value is computed from.
#define PW_ATTRIBUTION_KEYS(KEY)                                                                                       \
    KEY(MIGRATED_TO_APPSFLYER, "migrated_to_appsflyer")                                                                \
    KEY(ATTR_TOTAL_IMPRESSIONS, "attr_total_impressions")                                                              \
    KEY(ATTR_TOTAL_REVENUE, "attr_total_revenue")                                                                      \
    KEY(CURRENT_CV, "current_cv")                                                                                      \
    KEY(REVENUE_SINCE_LAST_CV_UPDATE, "revenue_since_last_cv_update")                                                  \
    KEY(SESSION_TIME_SINCE_LAST_CV_UPDATE, "session_time_since_last_cv_update")
// Read each key with the getter that matches its setter: GetLong accepts only text, while GetFloat
// needs a number, and a mismatch yields the default instead of an error.
PW_BUCKET(BucketAttribution, "BUCKET_ATTRIBUTION", PW_ATTRIBUTION_KEYS);

} // namespace pw

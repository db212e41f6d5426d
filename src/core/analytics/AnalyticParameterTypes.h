/*
 * Pairs each wire name with the one C++ type its value may have. BaseSchema::SetDictValue takes a
 * constant from here and stores the value under its name, and the type parameter makes the
 * compiler refuse a number of another type. GetDictValue goes the other way and gives a
 * default-made value, such as 0 or an empty string, when the key was never set. A constant can be
 * renamed without changing what is sent, while a change to its string or type changes the record.
 * Several strings differ from their constant's name, so go by the string when matching sent data.
 */
#pragma once

#include "core/analytics/Parameter.h"

#include <cstdint>
#include <string>

namespace pw {

/// Every key that an analytics event can carry. The event endpoint relies on these names and types.
namespace AnalyticParameterTypes {

// Player interactions and pop-ups both write this key, so its meaning depends on the event type
// sent beside it.
inline constexpr Parameter<int> AppActionValue{"app_action_value"};
inline constexpr Parameter<int> AppAdGroupPriority{"app_ad_group_priority"};
inline constexpr Parameter<int> AppAdImpressionsCount{"app_ad_impressions_count"};
inline constexpr Parameter<int> AppAdPartitionIndex{"app_ad_partition_index"};
inline constexpr Parameter<int> AppAdStageIndex{"app_ad_stage_index"};
// RewardAdOfferedSchema keeps its running count of offers here, so in that event this is a tally
// and not a price.
inline constexpr Parameter<int> AppAdValue{"app_ad_value"};
inline constexpr Parameter<int> AppAttributionValue{"app_attribution_value"};
inline constexpr Parameter<int> AppCampaignImpressionIndex{"app_campaign_impression_index"};
// Whole hours, taken when the event is constructed and not renewed when it is sent.
inline constexpr Parameter<int> EventInfoTimezoneOffset{"event_info_timezone_offset"};
// Sent with the AppsFlyer start, game loaded and settings received events, so that those of one
// launch can be matched.
inline constexpr Parameter<int> GameBootCount{"game_boot_count"};
// Height in pixels, cut to a whole number. The width below is treated the same way.
inline constexpr Parameter<int> GameDeviceScreenHeight{"game_device_screen_height"};
inline constexpr Parameter<int> GameDeviceScreenWidth{"game_device_screen_width"};
// Megabytes, as DeviceFacts reports them.
inline constexpr Parameter<int> GameDeviceSystemMemory{"game_device_system_memory"};
inline constexpr Parameter<int> GameItemValue{"game_item_value"};
// The number of the level. Its textual id goes separately under GameLevelID, and
// GameOverStatsSchema sends both.
inline constexpr Parameter<int> GameLevelValue{"game_level_value"};
inline constexpr Parameter<int> GameStageBalance{"game_stage_balance"};
inline constexpr Parameter<int> GameStageCount{"game_stage_count"};
inline constexpr Parameter<int> GameStageEnvObjectCount{"game_stage_env_object_count"};
inline constexpr Parameter<int> GameStageEnvObjectDamage{"game_stage_env_object_damage"};
inline constexpr Parameter<int> GameStageEnvObjectHealth{"game_stage_env_object_health"};
inline constexpr Parameter<int> GameStagePlayerObjectCount{"game_stage_player_object_count"};
inline constexpr Parameter<int> GameStagePlayerObjectDamage{"game_stage_player_object_damage"};
inline constexpr Parameter<int> GameStagePlayerObjectHealth{"game_stage_player_object_health"};
inline constexpr Parameter<int> GameStagePosition{"game_stage_position"};
inline constexpr Parameter<int> GameStageScore{"game_stage_score"};
inline constexpr Parameter<int> GameStageValue{"game_stage_value"};

inline constexpr Parameter<std::int64_t> AppAdLoadTime{"app_ad_load_time"};
// Milliseconds since the epoch need 64 bits, as a signed 32-bit count of milliseconds runs out
// after about 25 days. This is set once, in the BaseSchema constructor.
inline constexpr Parameter<std::int64_t> EventInfoCreated{"event_info_created"};
// Written into the outgoing record and not into the event itself. Created at 1000 and submitted at
// 61000 means that the event was held for 60 seconds.
inline constexpr Parameter<std::int64_t> EventInfoSubmitted{"event_info_submitted"};
// A plain int literal does not match this type in a direct SetDictValue call. Cast it to
// std::int64_t, or go through a typed parameter as CurrencyTransactionSchema does.
inline constexpr Parameter<std::int64_t> GameCurrencyAdjustment{"game_currency_adjustment"};
inline constexpr Parameter<std::int64_t> GameCurrencyBalance{"game_currency_balance"};
inline constexpr Parameter<std::int64_t> GameStageDuration{"game_stage_duration"};

// The sent name ends in "_usd", which the constant's name does not show. As with the other float
// keys, a literal needs its f suffix: 0.5f compiles and 0.5 does not.
inline constexpr Parameter<float> AppAdBid{"app_ad_bid_usd"};
// The double "m" is part of the sent string too, so correcting the spelling there would start a
// different key.
inline constexpr Parameter<float> AppAttributionCummulative{"app_attribution_cummulative"};
inline constexpr Parameter<float> AppCampaignBid{"app_campaign_bid"};
inline constexpr Parameter<float> AppCampaignLtv{"app_campaign_ltv"};
inline constexpr Parameter<float> AppCampaignProbability{"app_campaign_probability"};
inline constexpr Parameter<float> AppUserLtv{"app_user_ltv"};
inline constexpr Parameter<float> GameDeviceScreenDPI{"game_device_screen_dpi"};
// The screen's diagonal in inches, or 0 when the device gives no usable dpi.
inline constexpr Parameter<float> GameDeviceScreenSize{"game_device_screen_size"};
inline constexpr Parameter<float> GameLoadDuration{"game_load_duration"};
// Milliseconds, although the type is float.
inline constexpr Parameter<float> GameSettingsDuration{"game_settings_duration"};
inline constexpr Parameter<float> GameStageDistance{"game_stage_distance"};
inline constexpr Parameter<float> GameStageProgression{"game_stage_progression"};

// This one is a double, so a float has to be converted before a direct SetDictValue call.
inline constexpr Parameter<double> AppAdPublisherRevenue{"app_ad_publisher_revenue"};

inline constexpr Parameter<bool> AppActionAccepted{"app_action_accepted"};
inline constexpr Parameter<bool> AppAdNoFill{"app_ad_no_fill"};
inline constexpr Parameter<bool> AppAdSimulation{"app_ad_simulation"};
// GameSettingsReceivedSchema uses the same text as its event name. The two do not clash, because
// an event name is sent as the value of EventInfoType.
inline constexpr Parameter<bool> GameSettingsReceived{"game_settings_received"};
inline constexpr Parameter<bool> GameStageRewardUsed{"game_stage_reward_used"};

// Holds something different in each event: the session state, the system interacted with, how a
// pop-up was closed, or the answer to the notification prompt. Read it together with the event
// type.
inline constexpr Parameter<std::string> AppActionContext{"app_action_context"};
inline constexpr Parameter<std::string> AppActionID{"app_action_id"};
// For a pop-up this is more than data, since PlayerPopupSchema also uses the value as its join
// key.
inline constexpr Parameter<std::string> AppActionType{"app_action_type"};
inline constexpr Parameter<std::string> AppAdContext{"app_ad_context"};
inline constexpr Parameter<std::string> AppAdCountry{"app_ad_country"};
inline constexpr Parameter<std::string> AppAdCurrency{"app_ad_currency"};
inline constexpr Parameter<std::string> AppAdData{"app_ad_data"};
inline constexpr Parameter<std::string> AppAdGroupID{"app_ad_group_id"};
inline constexpr Parameter<std::string> AppAdGroupName{"app_ad_group_name"};
inline constexpr Parameter<std::string> AppAdGroupType{"app_ad_group_type"};
inline constexpr Parameter<std::string> AppAdID{"app_ad_id"};
inline constexpr Parameter<std::string> AppAdImpressionID{"app_ad_impression_id"};
inline constexpr Parameter<std::string> AppAdLocation{"app_ad_location"};
inline constexpr Parameter<std::string> AppAdMopubJson{"app_ad_mopub_json"};
inline constexpr Parameter<std::string> AppAdNetworkName{"app_ad_network_name"};
inline constexpr Parameter<std::string> AppAdNetworkPlacementID{"app_ad_network_placement_id"};
inline constexpr Parameter<std::string> AppAdPrecision{"app_ad_precision"};
inline constexpr Parameter<std::string> AppAdProvider{"app_ad_provider"};
inline constexpr Parameter<std::string> AppAdType{"app_ad_type"};
inline constexpr Parameter<std::string> AppAdUniqueId{"app_ad_unique_id"};
inline constexpr Parameter<std::string> AppAdUnitFormat{"app_ad_unit_format"};
inline constexpr Parameter<std::string> AppAdUnitID{"app_ad_unit_id"};
inline constexpr Parameter<std::string> AppAdUnitName{"app_ad_unit_name"};
inline constexpr Parameter<std::string> AppAdVersion{"app_ad_version"};
inline constexpr Parameter<std::string> AppAttributionContext{"app_attribution_context"};
inline constexpr Parameter<std::string> AppAttributionType{"app_attribution_type"};
inline constexpr Parameter<std::string> AppCampaignID{"app_campaign_id"};
inline constexpr Parameter<std::string> AppCampaignTenjinCampaignName{"app_campaign_tenjin_campaign_name"};
inline constexpr Parameter<std::string> AppCampaignType{"app_campaign_type"};
inline constexpr Parameter<std::string> AppCreativeID{"app_creative_id"};
inline constexpr Parameter<std::string> AppCreativeTargetGameID{"app_creative_target_game_id"};
inline constexpr Parameter<std::string> AppInstallID{"app_install_id"};
// Comes from the usage reports service, whereas GameSessionID comes from
// BaseSchema::s_gameSessionID. The two are separate ids.
inline constexpr Parameter<std::string> AppSessionID{"app_session_id"};
// Sent as "bundle_id", without the "game_" prefix of its neighbours.
inline constexpr Parameter<std::string> GameBundleName{"bundle_id"};
// ApplySpecialParams adds this to the outgoing record. To learn the name of an event still being
// filled in, call EventName() and not GetDictValue.
inline constexpr Parameter<std::string> EventInfoType{"event_info_type"};
// Sent as "event_join_id", without the "t" of the constant. OpenSchema adds it when an id is
// stored for the event's join key.
inline constexpr Parameter<std::string> EventJointID{"event_join_id"};
inline constexpr Parameter<std::string> GameAdvertiserID{"game_advertiser_id"};
inline constexpr Parameter<std::string> GameAppsFlyerID{"game_appsflyer_id"};
inline constexpr Parameter<std::string> GameCurrencyContext{"game_currency_context"};
inline constexpr Parameter<std::string> GameCurrencyType{"game_currency_type"};
inline constexpr Parameter<std::string> GameDeviceCountry{"game_device_country"};
inline constexpr Parameter<std::string> GameDeviceModel{"game_device_model"};
inline constexpr Parameter<std::string> GameDeviceOS{"game_device_os"};
// BaseSchema fills this in for each event, and PlayerInstallSchema then writes its own value over
// it.
inline constexpr Parameter<std::string> GameDevicePlatform{"game_device_platform"};
inline constexpr Parameter<std::string> GameDeviceProcessorType{"game_device_processor_type"};
// Either "TABLET" or "MOBILE", decided from the screen's diagonal.
inline constexpr Parameter<std::string> GameDeviceType{"game_device_type"};
inline constexpr Parameter<std::string> GameDeviceVersion{"game_device_version"};
inline constexpr Parameter<std::string> GameInfoID{"game_info_id"};
inline constexpr Parameter<std::string> GameItemContext{"game_item_context"};
inline constexpr Parameter<std::string> GameItemType{"game_item_type"};
inline constexpr Parameter<std::string> GameLevelContext{"game_level_context"};
inline constexpr Parameter<std::string> GameLevelID{"game_level_id"};
inline constexpr Parameter<std::string> GameLevelType{"game_level_type"};
inline constexpr Parameter<std::string> GameMLName{"game_ml_name"};
inline constexpr Parameter<std::string> GameMLQuestion{"game_ml_question"};
inline constexpr Parameter<std::string> GameMLTreatmentGroup{"game_ml_treatment_group"};
inline constexpr Parameter<std::string> GameMLValue{"game_ml_value"};
inline constexpr Parameter<std::string> GamePlayerID{"game_player_id"};
// May hold several ids in one string, separated by commas.
inline constexpr Parameter<std::string> GameSegmentId{"game_segment_id"};
inline constexpr Parameter<std::string> GameSessionID{"game_session_id"};
inline constexpr Parameter<std::string> GameStageContext{"game_stage_context"};
inline constexpr Parameter<std::string> GameStageEnvObjectID{"game_stage_env_object_id"};
inline constexpr Parameter<std::string> GameStageEnvObjectType{"game_stage_env_object_type"};
inline constexpr Parameter<std::string> GameStageID{"game_stage_id"};
inline constexpr Parameter<std::string> GameStageItem{"game_stage_item"};
// Written in lower case by SetGameStageOutcome. A direct SetDictValue call would skip that
// conversion.
inline constexpr Parameter<std::string> GameStageOutcome{"game_stage_outcome"};
inline constexpr Parameter<std::string> GameStagePlayerObjectID{"game_stage_player_object_id"};
inline constexpr Parameter<std::string> GameStagePlayerObjectType{"game_stage_player_object_type"};
inline constexpr Parameter<std::string> GameStageRewardID{"game_stage_reward_id"};
inline constexpr Parameter<std::string> GameStageRewardType{"game_stage_reward_type"};
inline constexpr Parameter<std::string> GameStageType{"game_stage_type"};
inline constexpr Parameter<std::string> GameVendorID{"game_vendor_id"};
// Sent under the bare name "hash".
inline constexpr Parameter<std::string> GameSecretHash{"hash"};

} // namespace AnalyticParameterTypes

} // namespace pw

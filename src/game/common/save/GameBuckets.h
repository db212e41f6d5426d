#pragma once

#include "core/save/BucketBase.h"

#include <string_view>

namespace pw {

// The game's own buckets. Players' saves hold these spellings, so none may change.

/// Tools, themes, drivers and tutorials.
struct BucketGameplay : BucketBase {
    static constexpr std::string_view BUCKET_KEY = "BUCKET_GAMEPLAY";
    static constexpr std::string_view TOOLS_UNLOCKED = "tools_unlocked";
    static constexpr std::string_view DAY_OF_WEEK = "day_of_week";
    static constexpr std::string_view PEDAL_FTUE = "pedal_ftue";
    static constexpr std::string_view TIMES_FOR_BRIBE = "times_for_bribe";
    static constexpr std::string_view RANDOM_DRIVERS_USED = "random_drivers_used";
    static constexpr std::string_view OVERRIDE_DRIVERS_USED = "override_drivers_used";
    static constexpr std::string_view CURRENT_LIGHTING = "current_lighting";
    static constexpr std::string_view UNLOCKED_THEMES = "unlocked_themes";
    static constexpr std::string_view COMPLETED_LEVELS_ON_THEME = "completed_levels_on_theme";
    static constexpr std::string_view BAR_THEME_PROGRESS = "bar_theme_progress";
    static constexpr std::string_view AUDIO_ENABLED = "audio_enabled";
    static constexpr std::string_view SHOP_OPENED_COUNT = "shop_opened_count";
    static constexpr std::string_view LAST_LEVEL_UPGRADES_WAS_OPEN = "LAST_LEVEL_UPGRADES_WAS_OPEN";
    static constexpr std::string_view GENDER = "GENDER";
    static constexpr std::string_view TASER_FTUE_SHOWN = "TASER_FTUE_SHOWN";
    static constexpr std::string_view SKIN_TONE = "SKIN_TONE";
    static constexpr std::string_view IN_DRIVING_SCENE = "IN_DRIVING_SCENE";
    static constexpr std::string_view POLICE_STORY_LEVELS_COMPLETE = "POLICE_STORY_LEVELS_COMPLETE";
    static constexpr std::string_view TIMES_VISITED_CITY_MAP = "TIMES_VISITED_CITY_MAP";
    static constexpr std::string_view LAST_TIME_IN_CITY_MAP = "LAST_TIME_IN_CITY_MAP";
    static constexpr std::string_view CITY_MAP_MONEY_LEFT = "CITY_MAP_MONEY_LEFT";
    static constexpr std::string_view LAST_AREA_UNLOCKED = "LAST_AREA_UNLOCKED";
    static constexpr std::string_view MAP_FTUE_LAST_SHOWN = "MAP_FTUE_LAST_SHOWN";
    static constexpr std::string_view LAST_LEVEL_STARTED_WITH_CITY_MAP = "LAST_LEVEL_STARTED_WITH_CITY_MAP";
    static constexpr std::string_view SEEN_MONEY_FTUE = "SEEN_MONEY_FTUE";
    static constexpr std::string_view LAST_SAW_MONEY_FTUE = "LAST_SAW_MONEY_FTUE";
    static constexpr std::string_view QUTE_REWARD_POP_UP_SHOWN_COUNT = "QUTE_REWARD_POP_UP_SHOWN_COUNT";
    /// The reward of a completed level that the bank has yet to receive, and its analytics reward type.
    static constexpr std::string_view UNPAID_LEVEL_REWARD = "unpaid_level_reward";
    static constexpr std::string_view UNPAID_LEVEL_REWARD_TYPE = "unpaid_level_reward_type";

    BucketGameplay()
        : BucketBase(BUCKET_KEY, {TOOLS_UNLOCKED,
                                  DAY_OF_WEEK,
                                  PEDAL_FTUE,
                                  TIMES_FOR_BRIBE,
                                  RANDOM_DRIVERS_USED,
                                  OVERRIDE_DRIVERS_USED,
                                  CURRENT_LIGHTING,
                                  UNLOCKED_THEMES,
                                  COMPLETED_LEVELS_ON_THEME,
                                  BAR_THEME_PROGRESS,
                                  AUDIO_ENABLED,
                                  SHOP_OPENED_COUNT,
                                  LAST_LEVEL_UPGRADES_WAS_OPEN,
                                  GENDER,
                                  TASER_FTUE_SHOWN,
                                  SKIN_TONE,
                                  IN_DRIVING_SCENE,
                                  POLICE_STORY_LEVELS_COMPLETE,
                                  TIMES_VISITED_CITY_MAP,
                                  LAST_TIME_IN_CITY_MAP,
                                  CITY_MAP_MONEY_LEFT,
                                  LAST_AREA_UNLOCKED,
                                  MAP_FTUE_LAST_SHOWN,
                                  LAST_LEVEL_STARTED_WITH_CITY_MAP,
                                  SEEN_MONEY_FTUE,
                                  LAST_SAW_MONEY_FTUE,
                                  QUTE_REWARD_POP_UP_SHOWN_COUNT,
                                  UNPAID_LEVEL_REWARD,
                                  UNPAID_LEVEL_REWARD_TYPE}) {}
};

/// Lists of the shop's items, with the category as sub-key.
struct BucketObjectCustomisation : BucketBase {
    static constexpr std::string_view BUCKET_KEY = "BUCKET_OBJECT_CUSTOMISATION";
    static constexpr std::string_view OBJECT_CUSTOMISATION_UNLOCKED_ITEMS = "object_customisation_unlocked_items";
    static constexpr std::string_view OBJECT_CUSTOMISATION_EQUIPPED_ITEMS = "object_customisation_equipped_items";

    BucketObjectCustomisation()
        : BucketBase(BUCKET_KEY, {OBJECT_CUSTOMISATION_UNLOCKED_ITEMS, OBJECT_CUSTOMISATION_EQUIPPED_ITEMS}) {}
};

/// Not among the buckets that the game adds, so its keys store nothing.
struct BucketCarUpgrades : BucketBase {
    static constexpr std::string_view BUCKET_KEY = "CarUpgradesBucket";
    static constexpr std::string_view CURRENT_UPGRADE = "current_upgrade";
    static constexpr std::string_view UNLOCKED_UPGRADES = "unlocked_upgrades";

    BucketCarUpgrades() : BucketBase(BUCKET_KEY, {CURRENT_UPGRADE, UNLOCKED_UPGRADES}) {}
};

} // namespace pw

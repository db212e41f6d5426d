/*
 * Lists the game's save keys as macros and turns each list into a bucket type with PW_BUCKET. A
 * list takes a macro as KEY and applies it to pairs of a C++ name and its saved spelling, so the
 * pairs are written down once. Other code names a key through its bucket, as GameManager does with
 * BucketGameplay::DAY_OF_WEEK. A bucket joins the save data only when
 * ProjectSaveDataInterface::CreateProjectBuckets pushes an instance of it, so a new type here
 * needs a line there too.
 */
#pragma once

#include "core/save/BucketBase.h"

#include <string_view>

namespace pw {

// The game's own buckets. Players' saves hold these spellings, so none may change.

/// Tools, themes, drivers and tutorials; and the reward of a completed level that the bank has yet to receive, with
/// its analytics reward type (the last two).
#define PW_GAMEPLAY_KEYS(KEY)                                                                                          \
    KEY(TOOLS_UNLOCKED, "tools_unlocked")                                                                              \
    KEY(DAY_OF_WEEK, "day_of_week")                                                                                    \
    KEY(PEDAL_FTUE, "pedal_ftue")                                                                                      \
    KEY(TIMES_FOR_BRIBE, "times_for_bribe")                                                                            \
    KEY(RANDOM_DRIVERS_USED, "random_drivers_used")                                                                    \
    KEY(OVERRIDE_DRIVERS_USED, "override_drivers_used")                                                                \
    KEY(CURRENT_LIGHTING, "current_lighting")                                                                          \
    KEY(UNLOCKED_THEMES, "unlocked_themes")                                                                            \
    KEY(COMPLETED_LEVELS_ON_THEME, "completed_levels_on_theme")                                                        \
    KEY(BAR_THEME_PROGRESS, "bar_theme_progress")                                                                      \
    KEY(WELCOMED_THEMES, "welcomed_themes")                                                                            \
    KEY(AUDIO_ENABLED, "audio_enabled")                                                                                \
    KEY(SHOP_OPENED_COUNT, "shop_opened_count")                                                                        \
    KEY(LAST_LEVEL_UPGRADES_WAS_OPEN, "LAST_LEVEL_UPGRADES_WAS_OPEN")                                                  \
    KEY(GENDER, "GENDER")                                                                                              \
    KEY(TASER_FTUE_SHOWN, "TASER_FTUE_SHOWN")                                                                          \
    KEY(SKIN_TONE, "SKIN_TONE")                                                                                        \
    KEY(IN_DRIVING_SCENE, "IN_DRIVING_SCENE")                                                                          \
    KEY(POLICE_STORY_LEVELS_COMPLETE, "POLICE_STORY_LEVELS_COMPLETE")                                                  \
    KEY(TIMES_VISITED_CITY_MAP, "TIMES_VISITED_CITY_MAP")                                                              \
    KEY(LAST_TIME_IN_CITY_MAP, "LAST_TIME_IN_CITY_MAP")                                                                \
    KEY(CITY_MAP_MONEY_LEFT, "CITY_MAP_MONEY_LEFT")                                                                    \
    KEY(LAST_AREA_UNLOCKED, "LAST_AREA_UNLOCKED")                                                                      \
    KEY(MAP_FTUE_LAST_SHOWN, "MAP_FTUE_LAST_SHOWN")                                                                    \
    KEY(LAST_LEVEL_STARTED_WITH_CITY_MAP, "LAST_LEVEL_STARTED_WITH_CITY_MAP")                                          \
    KEY(SEEN_MONEY_FTUE, "SEEN_MONEY_FTUE")                                                                            \
    KEY(LAST_SAW_MONEY_FTUE, "LAST_SAW_MONEY_FTUE")                                                                    \
    KEY(QUTE_REWARD_POP_UP_SHOWN_COUNT, "QUTE_REWARD_POP_UP_SHOWN_COUNT")                                              \
    KEY(UNPAID_LEVEL_REWARD, "unpaid_level_reward")                                                                    \
    KEY(UNPAID_LEVEL_REWARD_TYPE, "unpaid_level_reward_type")
// The list's name is passed without parentheses, so PW_BUCKET receives the macro itself and can
// apply it with a KEY of its own. The spellings come in two styles: lower case up to
// "shop_opened_count" and again for the two reward keys, upper case in between. Evening them out
// would cut players off from values they have already saved. A new key needs a spelling that the
// list does not hold yet, and a backslash must end each line of the list but the last.
PW_BUCKET(BucketGameplay, "BUCKET_GAMEPLAY", PW_GAMEPLAY_KEYS);

/// Lists of the shop's items, with the category as sub-key.
#define PW_OBJECT_CUSTOMISATION_KEYS(KEY)                                                                              \
    KEY(OBJECT_CUSTOMISATION_UNLOCKED_ITEMS, "object_customisation_unlocked_items")                                    \
    KEY(OBJECT_CUSTOMISATION_EQUIPPED_ITEMS, "object_customisation_equipped_items")
// With the category as sub-key, one key here covers a list for each category, and two categories
// do not share an entry. The sub-key is therefore part of what finds a saved list, and a
// category's spelling needs the same care as the key's.
PW_BUCKET(BucketObjectCustomisation, "BUCKET_OBJECT_CUSTOMISATION", PW_OBJECT_CUSTOMISATION_KEYS);

/// Not among the buckets that the game adds, so its keys store nothing.
#define PW_CAR_UPGRADES_KEYS(KEY)                                                                                      \
    KEY(CURRENT_UPGRADE, "current_upgrade")                                                                            \
    KEY(UNLOCKED_UPGRADES, "unlocked_upgrades")
// PW_BUCKET works from the list alone, so the type and its keys can be named in code whether or
// not the bucket is added to the save data.
PW_BUCKET(BucketCarUpgrades, "CarUpgradesBucket", PW_CAR_UPGRADES_KEYS);

} // namespace pw

/*
 * Declares one bucket of saved values and the texts under which they are kept. The constants serve
 * twice: the constructor hands them to BucketBase as the keys this bucket owns, and callers pass
 * them to SaveDataManager, which finds the bucket from the key. The two overrides are migration
 * steps that SaveDataManager calls after all buckets have loaded.
 */
#pragma once

#include "core/save/BucketBase.h"

#include <string_view>

namespace pw {

/// The values of the reusable gameplay modules: coins, upgrades, cosmetics and prizes.
struct BucketGameplaySubmodule : BucketBase {
    // Names the bucket as a whole and is what AddBucket compares, so a second bucket with this
    // text is dropped or, if allowed, takes the place of the first.
    static constexpr std::string_view BUCKET_KEY = "BUCKET_GAMEPLAYSUBMODULE";
    static constexpr std::string_view SIMPLE_BANK_MONEY = "simple_bank_money";
    static constexpr std::string_view BEST_SCORE = "best_score";
    static constexpr std::string_view CURRENT_XP = "current_xp";
    static constexpr std::string_view CURRENT_LEVEL = "current_level";
    // This key and the next are only a source for the migration. They must stay in the
    // constructor's list all the same: SaveDataManager returns nothing for a key without a bucket,
    // not even an old preference, so the transfer would find no value to move.
    static constexpr std::string_view PROGRESS_MANAGER_LEVEL = "progress_manager_level";
    static constexpr std::string_view PROGRESS_MANAGER_STAGE = "progress_manager_stage";
    static constexpr std::string_view UPGRADE_MANAGER_UPGRADE = "upgrade_manager_upgrade";
    static constexpr std::string_view WHILE_AWAY_TIME_STAMP = "while_away_time_stamp";
    static constexpr std::string_view UPGRADE_PURCHASED = "upgrade_purchased";
    static constexpr std::string_view UPGRADE_UNAFFORD_COST = "upgrade_unafford_cost";
    static constexpr std::string_view UNLOCKED_ITEMS = "unlocked_items";
    static constexpr std::string_view SKIPPED_ITEMS = "skipped_items";
    static constexpr std::string_view CURRENT_COSMETIC = "current_cosmetic";
    static constexpr std::string_view PRIZE_BOX_KEYS = "prize_box_keys";
    static constexpr std::string_view PRIZE_BOX_CURRENT_INDEX = "prize_box_current_index";
    static constexpr std::string_view PROGRESS_REWARD_CURRENT_PROGRESS = "progress_reward_current_progress";
    static constexpr std::string_view SEEN_COSMETICS = "seen_cosmetics";
    static constexpr std::string_view DOUBLE_BUTTON_IGNORE_COUNT = "double_button_ignore_count";
    static constexpr std::string_view VISITS_TO_PRIZE_BOX_SCREEN = "visits_to_prize_box_screen";
    static constexpr std::string_view COSMETIC_UNLOCK_INDEX = "cosmetic_unlock_index";
    // Begins with the whole text of VISITS_TO_PRIZE_BOX_SCREEN. Sub-keys are appended without a
    // separator, so that key must not be given the sub-key "_no_cosmetic", or both would name the
    // same value.
    static constexpr std::string_view VISITS_TO_PRIZE_BOX_SCREEN_NO_COSMETIC = "visits_to_prize_box_screen_no_cosmetic";
    static constexpr std::string_view UPGRADE_AFFORD_COST = "upgrade_afford_cost";
    static constexpr std::string_view UPGRADE_DECAY = "upgrade_decay";
    static constexpr std::string_view BVGAMEPLAY_OBJECT_CUSTOMISATION_UNLOCKED_ITEMS =
        "bvgameplay_object_customisation_unlocked_items";
    static constexpr std::string_view BVGAMEPLAY_OBJECT_CUSTOMISATION_EQUIPPED_ITEMS =
        "bvgameplay_object_customisation_equipped_items";

    // A new constant has to be added to this list as well as above. SaveDataManager reaches a
    // value only through the keys that its buckets register, and a write to an unregistered key is
    // silently dropped.
    BucketGameplaySubmodule()
        : BucketBase(BUCKET_KEY, {SIMPLE_BANK_MONEY,
                                  BEST_SCORE,
                                  CURRENT_XP,
                                  CURRENT_LEVEL,
                                  PROGRESS_MANAGER_LEVEL,
                                  PROGRESS_MANAGER_STAGE,
                                  UPGRADE_MANAGER_UPGRADE,
                                  WHILE_AWAY_TIME_STAMP,
                                  UPGRADE_PURCHASED,
                                  UPGRADE_UNAFFORD_COST,
                                  UNLOCKED_ITEMS,
                                  SKIPPED_ITEMS,
                                  CURRENT_COSMETIC,
                                  PRIZE_BOX_KEYS,
                                  PRIZE_BOX_CURRENT_INDEX,
                                  PROGRESS_REWARD_CURRENT_PROGRESS,
                                  SEEN_COSMETICS,
                                  DOUBLE_BUTTON_IGNORE_COUNT,
                                  VISITS_TO_PRIZE_BOX_SCREEN,
                                  COSMETIC_UNLOCK_INDEX,
                                  VISITS_TO_PRIZE_BOX_SCREEN_NO_COSMETIC,
                                  UPGRADE_AFFORD_COST,
                                  UPGRADE_DECAY,
                                  BVGAMEPLAY_OBJECT_CUSTOMISATION_UNLOCKED_ITEMS,
                                  BVGAMEPLAY_OBJECT_CUSTOMISATION_EQUIPPED_ITEMS}) {}

    /// Early versions kept the level and the stage here.
    void TransferAnyKeysToAnotherBucket(SaveDataManager& saveData) override;
    // Must run after the transfer, because it deletes the values that the transfer reads.
    // SaveDataManager keeps this order by finishing the transfers of all buckets before the first
    // removal.
    void RemoveAnyOldKeys(SaveDataManager& saveData) override;
};

} // namespace pw

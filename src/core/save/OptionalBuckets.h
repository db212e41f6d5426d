#pragma once

#include "core/save/BucketBase.h"

#include <string_view>

namespace pw {

// Buckets that a game may add to its own. This one does not, so their keys store nothing.

/// Balances of a local bank.
struct BucketBank : BucketBase {
    static constexpr std::string_view BUCKET_KEY = "BUCKET_BANK";
    static constexpr std::string_view BANK_CURRENCY_AMMOUNT = "bank_currency_ammount";
    static constexpr std::string_view BANK_CURRENCY_GIFT_REGISTRATION = "bank_currency_gift_registration";

    BucketBank() : BucketBase(BUCKET_KEY, {BANK_CURRENCY_AMMOUNT, BANK_CURRENCY_GIFT_REGISTRATION}) {}
};

/// The place in a chain of missions.
struct BucketMission : BucketBase {
    static constexpr std::string_view BUCKET_KEY = "BUCKET_MISSION";
    static constexpr std::string_view CURRENT_QUEST_INDEX = "current_quest_index";

    BucketMission() : BucketBase(BUCKET_KEY, {CURRENT_QUEST_INDEX}) {}
};

/// The choice of colours.
struct BucketPalette : BucketBase {
    static constexpr std::string_view BUCKET_KEY = "BUCKET_PALETTE";
    static constexpr std::string_view COLOR_BLIND_ON = "COLOR_BLIND_ON";

    BucketPalette() : BucketBase(BUCKET_KEY, {COLOR_BLIND_ON}) {}
};

/// Progress through quests.
struct BucketQuests : BucketBase {
    static constexpr std::string_view BUCKET_KEY = "BUCKET_QUESTS";
    static constexpr std::string_view QUEST_COMPLETE = "questComplete";
    static constexpr std::string_view QUEST_ACTIVE = "questActive";
    static constexpr std::string_view SUB_QUEST_COMPLETE = "subQuestComplete";
    static constexpr std::string_view SUB_QUEST_STEP = "subQuestStep";
    static constexpr std::string_view ELEMENT_IS_RUNNING = "elementIsRunning";
    static constexpr std::string_view OBJECTIVE_ACCUMULATION = "objectiveAccumulation";

    BucketQuests()
        : BucketBase(BUCKET_KEY, {QUEST_COMPLETE, QUEST_ACTIVE, SUB_QUEST_COMPLETE, SUB_QUEST_STEP, ELEMENT_IS_RUNNING,
                                  OBJECTIVE_ACCUMULATION}) {}
};

} // namespace pw

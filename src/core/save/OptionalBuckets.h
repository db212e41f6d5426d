#pragma once

#include "core/save/BucketBase.h"

#include <string_view>

namespace pw {

// Buckets that a game may add to its own. This one does not, so their keys store nothing.

/// Balances of a local bank.
#define PW_BANK_KEYS(KEY)                                                                                              \
    KEY(BANK_CURRENCY_AMMOUNT, "bank_currency_ammount")                                                                \
    KEY(BANK_CURRENCY_GIFT_REGISTRATION, "bank_currency_gift_registration")
PW_BUCKET(BucketBank, "BUCKET_BANK", PW_BANK_KEYS);

/// The place in a chain of missions.
#define PW_MISSION_KEYS(KEY) KEY(CURRENT_QUEST_INDEX, "current_quest_index")
PW_BUCKET(BucketMission, "BUCKET_MISSION", PW_MISSION_KEYS);

/// The choice of colours.
#define PW_PALETTE_KEYS(KEY) KEY(COLOR_BLIND_ON, "COLOR_BLIND_ON")
PW_BUCKET(BucketPalette, "BUCKET_PALETTE", PW_PALETTE_KEYS);

/// Progress through quests.
#define PW_QUESTS_KEYS(KEY)                                                                                            \
    KEY(QUEST_COMPLETE, "questComplete")                                                                               \
    KEY(QUEST_ACTIVE, "questActive")                                                                                   \
    KEY(SUB_QUEST_COMPLETE, "subQuestComplete")                                                                        \
    KEY(SUB_QUEST_STEP, "subQuestStep")                                                                                \
    KEY(ELEMENT_IS_RUNNING, "elementIsRunning")                                                                        \
    KEY(OBJECTIVE_ACCUMULATION, "objectiveAccumulation")
PW_BUCKET(BucketQuests, "BUCKET_QUESTS", PW_QUESTS_KEYS);

} // namespace pw

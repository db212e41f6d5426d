/*
 * Works out what a level earns and keeps the unpaid sum, with its analytics name, in two saved
 * values. Record and Owe write them and Pay empties them into the bank. An amount of 0 means that
 * nothing is owed.
 */
#include "game/flow/results/UnpaidLevelReward.h"

#include "core/Brelvo.h"
#include "game/common/Tuning.h"
#include "game/common/save/GameBuckets.h"
#include "game/flow/GameManager.h"
#include "game/rewards/coins/SimpleBank.h"

#include <cmath>

namespace pw {

namespace {

constexpr int ROBBER_MULTIPLIER = 3;

} // namespace

std::int64_t UnpaidLevelReward::LevelReward() {
    const GameSettings::EarningsSettings& settings = *RemoteTuning().earningsSettings;
    const float earned =
        settings.earningsModifier * static_cast<float>(CurrentLevel() + 1) + static_cast<float>(settings.baseEarnings);
    // Rounded down before the multiplier: 10.5 earned becomes 10, and 30 in a robber chase, not
    // 31.
    return std::llround(std::floor(earned)) * (GameManager::Instance()->RobberChase() ? ROBBER_MULTIPLIER : 1);
}

void UnpaidLevelReward::Record() {
    Owe(LevelReward() * DOUBLING, COLLECT);
}

// Replaces what was owed and does not add to it. If Record left 100 and the player then triples
// it, 300 is owed, not 400.
void UnpaidLevelReward::Owe(std::int64_t amount, const std::string& rewardType) {
    Brelvo::SetLong(BucketGameplay::UNPAID_LEVEL_REWARD, amount);
    Brelvo::SetString(BucketGameplay::UNPAID_LEVEL_REWARD_TYPE, rewardType);
}

void UnpaidLevelReward::Pay() {
    const std::int64_t amount = Brelvo::GetLong(BucketGameplay::UNPAID_LEVEL_REWARD, 0);
    if (amount == 0) {
        return;
    }
    const std::string rewardType = Brelvo::GetString(BucketGameplay::UNPAID_LEVEL_REWARD_TYPE, COLLECT);
    // Forgotten in the same save that pays it.
    Brelvo::SetLong(BucketGameplay::UNPAID_LEVEL_REWARD, 0);
    SimpleBank::Instance()->AddMoney(amount, std::string(CONTEXT), rewardType);
}

} // namespace pw

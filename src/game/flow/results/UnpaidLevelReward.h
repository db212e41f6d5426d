#pragma once

#include <cstdint>
#include <string>

namespace pw {

/// The reward of the last level to be completed, from the moment that the level counts as done until the bank has it.
/// It is saved with the level's advance, so a game that stops in between, whenever that is, pays it on its next start.
class UnpaidLevelReward {
public:
    static constexpr const char* CONTEXT = "level_complete";
    static constexpr const char* COLLECT = "collect";
    /// Of the reward that a level earns, by the time the player may collect it.
    static constexpr int DOUBLING = 2;

    /// Before it is doubled. The current level is by now the one after that which was completed.
    static std::int64_t LevelReward();

    /// At the level's end: a plain collect of the doubled reward.
    static void Record();
    /// The player's choice, once it is made: what the bank will be paid, and how analytics names it.
    static void Owe(std::int64_t amount, const std::string& rewardType);
    /// Pays what is owed, once: nothing is owed afterwards.
    static void Pay();
};

} // namespace pw

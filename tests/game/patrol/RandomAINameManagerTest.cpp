/*
 * Checks that names are dealt from two tables without a repeat until a table is used up, and that
 * a position valid in the longer table wraps round in the shorter.
 */
#include "game/patrol/drivers/RandomAINameManager.h"

#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <set>

namespace pw {
namespace {

TEST(RandomAINameManager, EachTableIsDealtWholeBeforeItRepeats) {
    for (const auto& [deal, size] : {std::pair{&RandomAINameManager::GetRandomName, 255u},
                                     std::pair{&RandomAINameManager::GetRandomNameRestricted, 271u}}) {
        const TestWorld world;
        RandomAINameManager::ShuffleList(3);
        const std::string first = deal();
        std::set names{first};
        // Deals until a name comes up that is already in the set; the count then equals the run
        // without repeats.
        while (names.insert(deal()).second) {
        }
        EXPECT_EQ(names.size(), size);
    }
}

TEST(RandomAINameManager, ACursorPastTheShorterTableWrapsRound) {
    const TestWorld world;
    const std::string first = RandomAINameManager::GetRandomName();
    // One name and then 254 restricted ones make 255 deals, which is the whole length of the
    // shorter table, so its next name must be the first again.
    for (int dealt = 1; dealt < 255; ++dealt) {
        RandomAINameManager::GetRandomNameRestricted();
    }
    EXPECT_EQ(RandomAINameManager::GetRandomName(), first);
}

} // namespace
} // namespace pw

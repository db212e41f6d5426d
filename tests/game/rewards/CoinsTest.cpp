/*
 * Checks the bank's sums and reports, and how the coin counter on screen follows a balance.
 */
#include "RewardsFixture.h"

namespace pw {
namespace {

using Coins = RewardsFixture;
using testing::ElementsAre;

TEST_F(Coins, TheBankRefusesWhatItCannotCoverAndReportsTheRest) {
    Bank().AddMoney(50);
    Bank().AddMoney(-10, "fine", "collect");
    // The first two calls change the balance but are not reported, so the first record shows 50 -
    // 10 + 50 = 90.
    Bank().AddMoney(50, "", "");
    Bank().AddMoney(10, "level_complete", "double");
    EXPECT_FALSE(Bank().Purchase(101));
    EXPECT_TRUE(Bank().Purchase(100));
    EXPECT_EQ(Bank().Money(), 0);
    EXPECT_THAT(events.Named("currency_earned"), ElementsAre("0 0 50 90", "0 0 10 100 level_complete double"));
    EXPECT_THAT(events.Named("purchase"), ElementsAre("0 0 -100 0"));

    Bank().OverrideMoney(5'000'000'000);
    game.Relaunch();
    EXPECT_EQ(TextOf("CoinCounter"), "5,000,000,000");
}

TEST_F(Coins, TheCounterClosesInOnEachNewBalance) {
    Bank().AddMoney(100);
    std::vector<int> shown;
    for (int frame = 0; frame < 60; ++frame) {
        shown.push_back(std::stoi(TextOf("CoinCounter")));
        game->Step();
    }
    shown.erase(std::unique(shown.begin(), shown.end()), shown.end());
    // Each move is a quarter of the gap, rounded down but at least 1: 25 + 75 / 4 gives 43, and 97
    // still reaches 98.
    EXPECT_THAT(shown, ElementsAre(0, 25, 43, 57, 67, 75, 81, 85, 88, 91, 93, 94, 95, 96, 97, 98, 99, 100));

    Bank().Purchase(60);
    game->Step(2);
    EXPECT_EQ(TextOf("CoinCounter"), "85");
    Bank().Purchase(40);
    EXPECT_EQ(TextOf("CoinCounter"), "40") << "a count under way jumps to its end";
}

} // namespace
} // namespace pw

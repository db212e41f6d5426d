/*
 * Covers upgrades from their price and value formulas to the button that sells them, and the pay
 * for time spent away. UpgradeFrom turns a few JSON fields into settings, which are registered
 * with UpgradeManager under an ID before a button or pop-up uses them. Registration does not
 * outlast a relaunch in these tests and is repeated, while the bought level is read back from what
 * was saved. StayAway moves the calendar while the game is paused to earn offline pay.
 */
#include "core/utils/TimeUtils.h"
#include "game/rewards/features/FeatureFixture.h"
#include "game/rewards/features/upgrades/OfflineEarningsPopUp.h"
#include "game/rewards/features/upgrades/UpgradeManager.h"

namespace pw {
namespace {

GameSettings::UpgradeSettings UpgradeFrom(std::string_view json) {
    GameSettings::UpgradeSettings settings;
    // Set before parsing, so the JSON of a test needs to give just the fields it is about.
    settings.upgradeName = "Engine";
    settings.costFormat = "${0}";
    settings.benefitFormat = "x{0}";
    settings.ParseResponse(JSON::JsonDecode(json).Table());
    return settings;
}

struct UpgradeShop : FeatureFixture {
    UpgradeShop() { Bank().OverrideMoney(0); }

    static UpgradeManager& Manager() { return *UpgradeManager::Instance(); }

    Ref<SceneObject> PlaceButton() {
        return Place(R"({"from": "Prefabs/Rewards/Features/UpgradeButton", "UpgradeButton": {"type": "engine"}})");
    }

    void StayAway(std::chrono::seconds time) {
        game->App().SetPaused(true);
        // The clock has to move between pausing and resuming for the time to count as spent away.
        game->App().Calendar().Advance(time);
        game->App().SetPaused(false);
        game->Step(30);
    }
};

TEST(UpgradeCurves, FollowTheirFormulas) {
    const auto cost = [](std::string_view fields, int level) {
        return UpgradeData::From(UpgradeFrom(fmt::format(R"({{"cost": {{"initialValue": 100, {}}}}})", fields)))
            ->GetCost(level);
    };
    // The increase is cut to whole coins before it is multiplied: 100 + 2 * 2 = 104, not 105. The
    // next two are 100 * 1.5^2 = 225 and 100 + 10 * 3^2 = 190.
    EXPECT_EQ(cost(R"("increaseValue": 2.5)", 2), 104);
    EXPECT_EQ(cost(R"("increaseValue": 1.5, "exponential": true)", 2), 225);
    EXPECT_EQ(cost(R"("increaseValue": 10.0, "quadratic": true)", 3), 190);
    // 100 * 10^99 fits no integer type, and the cost must still come out positive instead of
    // wrapping round.
    EXPECT_GT(cost(R"("increaseValue": 10.0, "exponential": true)", 99), 0);

    UpgradeData data;
    data.value.initialValue = 1;
    data.value.increaseValue = 0.5f;
    // 1 + 4 * 0.5 = 3, which maxValue then holds at 2.
    EXPECT_EQ(data.GetValue(4, true), 3);
    data.value.maxValue = 2;
    EXPECT_EQ(data.GetValue(4, true), 2);
    data.levelCap.isCapped = data.levelCap.cappedInternal = true;
    data.levelCap.maxLevel = 1;
    // Level 4 is valued as the cap's level 1, so 1 + 0.5 = 1.5. With cappedInternal set, the level
    // is nevertheless not reported as being at the cap.
    EXPECT_EQ(data.GetValue(4, true), 1.5f);
    EXPECT_FALSE(data.IsAtLevelCap(4));
    data.value.manualEntry = data.cost.manualEntry = {0.5f, 1.75f};
    data.value.decay = 0.25f;
    // Level 9 reads the last manual entry, 1.75. Less the decay of 0.25 it is 1.5, and as a cost
    // it is cut to 1.
    EXPECT_EQ(data.GetValue(9, false), 1.5f);
    EXPECT_EQ(data.GetCost(9), 1);
}

TEST_F(UpgradeShop, SellsLevelsForCoinsUpToTheCapAndKeepsThem) {
    const auto engine = UpgradeFrom(R"({"cost": {"initialValue": 1000, "increaseValue": 500.0},
        "value": {"initialValue": 1.0, "increaseValue": 0.5}, "levelCapSettings": {"isCapped": true, "maxLevel": 2}})");
    Manager().Register("engine", engine);
    PlaceButton();
    // With an empty bank the tap buys nothing, so the price stays at that of the first level.
    Tap("Placed");
    EXPECT_EQ(TextOf("Cost"), "$1,000");
    EXPECT_FALSE(Shows("Hint"));

    Bank().AddMoney(9000);
    EXPECT_TRUE(Shows("Hint"));
    Tap("Placed");
    EXPECT_EQ(TextOf("Value"), "x1.5");
    // The hint goes after the first purchase although 8000 coins would still pay for the next
    // level at 1500.
    EXPECT_FALSE(Shows("Hint"));
    Tap("Placed");
    Tap("Placed");
    EXPECT_EQ(TextOf("Cost"), "MAX");
    // Two levels cost 1000 + 1500 out of 9000; the third tap meets the cap and takes nothing.
    EXPECT_EQ(Bank().Money(), 6500);
    EXPECT_THAT(events.Named("item_unlocked"),
                testing::ElementsAre("engine_1 engine currency", "engine_2 engine currency"));

    game.Relaunch();
    Manager().Register("engine", engine);
    EXPECT_TRUE(Manager().IsAtLevelCap("engine"));
}

TEST_F(UpgradeShop, TheThirdSightOfOneTooDearOffersAVideo) {
    Manager().Register("engine", UpgradeFrom(R"({"cost": {"initialValue": 100, "videoRewardAdLocation": "engine",
        "numberOfUpgradesUnaffordableBeforeFreeOffer": 3}})"));
    for (int sight = 1; sight < 3; ++sight) {
        const Ref<SceneObject> button = PlaceButton();
        EXPECT_FALSE(Shows("Free"));
        // Placing a fresh button is what counts as another sight, so the old one is removed first.
        button->DestroyImmediate();
    }
    PlaceButton();
    EXPECT_TRUE(Shows("Free"));
    Tap("Placed");
    videos.End(VideoResult::Finished);
    game->Step(2);
    EXPECT_EQ(Manager().GetLevel("engine"), 1);
    EXPECT_FALSE(Shows("Free"));
    EXPECT_THAT(events.Named("in_game_rv_offered"), testing::ElementsAre(testing::HasSubstr("upgrade_engine")));
}

TEST_F(UpgradeShop, AValueDecaysToItsFloor) {
    Manager().Register("engine", UpgradeFrom(R"({"value": {"initialValue": 5.0},
        "decaySettings": {"enabled": true, "decay": 2.0, "minValue": 2.0, "maxValue": 9.0}})"));
    for (const float expected : {3.0f, 2.0f, 2.0f}) {
        Manager().TryDecay("engine");
        EXPECT_EQ(Manager().GetValue("engine"), expected);
    }
    // The decay adds up to 2 and then 4, where 5 - 4 is raised to the floor of 2. The third call
    // adds no more.
    EXPECT_EQ(Brelvo::GetFloat("upgrade_decay", 0, "engine"), 4);
}

TEST_F(UpgradeShop, TimeAwayPaysWithinItsWindowAlsoAfterAQuit) {
    const auto registerPay = [] {
        Manager().RegisterOfflineEarnings("pay", UpgradeData::From(UpgradeFrom(R"({"value": {"initialValue": 2.5}})")));
    };
    registerPay();
    Manager().Configure(false);
    StayAway(std::chrono::seconds(50));
    EXPECT_FALSE(OfflineEarningsPopUp::IsShowing());
    StayAway(std::chrono::hours(3));
    Tap("Continue");
    // Three hours at 2.5 a minute would come to 450; the window limits the time that is paid.
    EXPECT_EQ(Bank().Money(), 240);

    const int left = static_cast<int>(TimeUtils::GetEpochTimeSeconds());
    game.Relaunch();
    // Quitting stores the time by itself, without a pause before it.
    EXPECT_NEAR(Brelvo::GetInt("while_away_time_stamp"), left, 1);
    game->App().Calendar().Advance(std::chrono::hours(9));
    registerPay();
    Manager().Configure(false);
    // Configure brings up the pop-up at once, with no frame stepped, so the time has to pass and
    // the pay be registered before it.
    EXPECT_TRUE(OfflineEarningsPopUp::IsShowing());
}

TEST_F(UpgradeShop, AVideoDoublesOfflineEarningsAfterThePopUpHasGone) {
    Manager().RegisterOfflineEarnings("pay",
                                      UpgradeFrom(R"({"value": {"initialValue": 100.0}, "maxTimeAway": 900000})"),
                                      Brelvo::GetGameSettings()->offlineEarningsVideoRewardButton.Share());
    Manager().Configure(false);
    StayAway(std::chrono::hours(1));
    WaitFor("Collect");
    Tap("Double");
    game->Step(120);
    EXPECT_FALSE(PopUpBase::IsTherePopupActive());
    // The hour is cut to 900000 ms, so 15 minutes pay 100 each. That plain sum is paid while the
    // video still runs, and its end adds the same again.
    EXPECT_EQ(Bank().Money(), 1500);
    videos.End(VideoResult::Finished);
    EXPECT_EQ(Bank().Money(), 3000);
}

} // namespace

} // namespace pw

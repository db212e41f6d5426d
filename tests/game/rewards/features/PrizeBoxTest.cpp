/*
 * Plays the prize box from the keys that open it to the coins and cosmetics it hands out. Open
 * stores three keys and starts the flow, OpenChests spends them by tapping, and WatchForMoreKeys
 * earns further ones with a finished video. The settings in the constructor fix the order of
 * prizes, so the sums can be worked out by hand. The closings count shows how often the flow's
 * callbacks ran.
 */
#include "game/rewards/features/FeatureFixture.h"
#include "game/rewards/features/prizebox/PopUpCosmeticUnlock.h"
#include "game/rewards/features/prizebox/PopUpPrizeBox.h"
#include "game/rewards/features/prizebox/PrizeBoxKeyCell.h"

namespace pw {
namespace {

struct PrizeBox : FeatureFixture {
    PrizeBox() {
        Settings().enabled = true;
        Settings().giveKeyEveryX = 3;
        Settings().prizeOrder = {10, 20, 30, 40};
        Settings().repeatLastXPrizeOrder = 2;
        Settings().forceCosmeticAfterX = 1;
        Settings().timeBeforeNoThanksAppears = 1999;
        Settings().adLocation = "keys";
        Bank().OverrideMoney(0);
    }

    static GameSettings::PrizeBoxSettings& Settings() { return *PrizeManager::Settings(); }
    static PrizeManager& Manager() { return *PrizeManager::Instance(); }

    void Open() {
        Brelvo::SetInt("prize_box_keys", 3);
        ASSERT_TRUE(Manager().TryDoUnlockFlow({this, [this] { ++closings; }}));
        game->Step(30);
    }

    void OpenChests(std::initializer_list<int> chests) {
        for (const int chest : chests) {
            game->Tap(Session::Showing("Chests")->Child(chest));
            game->Step(2);
        }
    }

    void WatchForMoreKeys() {
        WaitFor("MoreKeys");
        Tap("MoreKeys");
        videos.End(VideoResult::Finished);
    }

    int closings = 0;
};

TEST_F(PrizeBox, KeysComeByLevelAndPrizesWrapAndGrow) {
    // Levels 3 and 6 are the multiples of three below nine; level 0 gives no key.
    for (int level = 0; level < 9; ++level) {
        EXPECT_EQ(Manager().TryGiveKey(level), level == 3 || level == 6);
    }
    // Two keys are too few to open the box, but the callback still runs, so a caller waiting on it
    // can go on.
    EXPECT_FALSE(Manager().TryDoUnlockFlow({this, [this] { ++closings; }}));
    EXPECT_EQ(closings, 1);
    Settings().giveKeyEveryX = -1;
    EXPECT_TRUE(Manager().WillLevelGiveKey(7));
    Settings().giveKeyEveryX = 0;
    EXPECT_FALSE(Manager().WillLevelGiveKey(7));

    // After the four listed prizes the last two repeat, which fills nine chests.
    EXPECT_THAT(Manager().GetNextUnlocks(), testing::ElementsAre(10, 20, 30, 40, 30, 40, 30, 40, 30));
    Settings().prizeOrderScalar = 1.25f;
    // 10 * 1.25 is 12.5, paid as 12 whole coins.
    EXPECT_EQ(Manager().GetWrappedPrize(0), 12);
    Settings().repeatLastXPrizeOrder = 0;
    Brelvo::SetInt("visits_to_prize_box_screen", 1);
    // With no repeat, an index past the list takes the last prize, 40. The scalar and the second
    // visit make it 40 * 1.25 * 2 = 100.
    EXPECT_EQ(Manager().GetWrappedPrize(6), 100);
}

TEST_F(PrizeBox, ThreeKeysOpenThreeChestsAndTheCoinsAreCollectedOnce) {
    Open();
    EXPECT_FALSE(Manager().TryDoUnlockFlow({this, [this] { ++closings; }}));
    // The second tap on chest 4 costs no key. Chests 0 and 8 use up the other two, so the tap on
    // chest 1 opens nothing.
    OpenChests({4, 4});
    OpenChests({0, 8, 1});
    WaitFor("MoreKeys");
    EXPECT_FALSE(Shows("Collect"));
    WaitFor("Collect");
    const auto box = World::FindComponent<PopUpPrizeBox>();
    Tap("Collect");
    // A second close on the same pop-up must neither pay nor call back again.
    box->OnClosePrizePopUpPressed();
    game->Step(30);

    // Prizes follow the order of opening and not the place of the chest: 10 + 20 + 30.
    EXPECT_EQ(Bank().Money(), 60);
    EXPECT_EQ(closings, 1);
    EXPECT_EQ(Manager().GetKeyCount(), 0);
    EXPECT_EQ(Brelvo::GetInt("prize_box_current_index"), 3);

    Open();
    OpenChests({0});
    WaitFor("PopUpCosmeticUnlock");
    EXPECT_EQ(Equipped(), "Cruiser") << "forced after a visit without one, but not handed over yet";
    Tap("Continue");
    game->Step(30);
    OpenChests({1, 2});
    WaitFor("Collect");
    Tap("Collect");
    // The cosmetic takes one of the three chests. The other two pay 30 and 40, doubled on the
    // second visit.
    EXPECT_EQ(Bank().Money(), 60 + 2 * (30 + 40));
    EXPECT_EQ(Equipped(), "Bubble");
    EXPECT_EQ(Brelvo::GetInt("visits_to_prize_box_screen_no_cosmetic"), 0);
}

TEST_F(PrizeBox, TwoVideosOpenAllNineAndItClosesByItself) {
    // Counted from zero, so the ninth chest opened holds the cosmetic. The eight before it pay 10
    // + 20 + 30 + 40 + 30 + 40 + 30 + 40 = 240.
    Settings().cosmeticUnlockOrder = {8};
    std::pair<bool, std::int64_t> won;
    PopUpPrizeBox::PopUpClosed.Add(this, [&](bool cosmetic, std::int64_t coins) { won = {cosmetic, coins}; });
    Open();
    OpenChests({0, 1, 2});
    WatchForMoreKeys();
    OpenChests({3, 4, 5});
    WatchForMoreKeys();
    OpenChests({6, 7, 8});
    // Nobody taps Collect here: with no chest left, the box closes on its own.
    ASSERT_TRUE(game->StepUntil([] { return !PopUpBase::IsTherePopupActive(); }, 300));
    EXPECT_EQ(videos.location, "keys");
    EXPECT_EQ(won, std::pair(true, std::int64_t{240}));
    EXPECT_EQ(Bank().Money(), 240);
    EXPECT_EQ(Equipped(), "Bubble");
}

TEST_F(PrizeBox, AnAwardedKeyAndACosmeticOnShowCallBack) {
    Place(R"({"from": "Prefabs/Rewards/Features/PrizeKey"})")
        ->GetComponent<PrizeBoxKeyCell>()
        ->PlayRewardedAnim({this, [this] { ++closings; }});
    PopUpBase::ShowPopup<PopUpCosmeticUnlock>(PopUpCosmeticUnlock::PREFAB_NAME)
        ->Config(CosmeticManager::Instance()->GetCosmeticFromClientID("Ranger"), {this, [this] { ++closings; }}, true,
                 true);
    game->Step(150);
    // One call comes from the key's animation and one from the cosmetic's pop-up, which needs no
    // tap.
    EXPECT_EQ(closings, 2);
    EXPECT_EQ(Equipped(), "Ranger");
}

} // namespace

} // namespace pw

/*
 * Follows a cosmetic as finished levels fill its progress, until it is awarded, declined or passed
 * over. Open starts the flow for a level and stores the outcome that the callback reports; Outcome
 * steps the game until the pop-up has gone and returns it. Progress is kept per cosmetic, so the
 * tests set or read it by client ID around those calls.
 */
#include "game/rewards/features/FeatureFixture.h"
#include "game/rewards/features/progress/PopUpProgressReward.h"
#include "game/rewards/features/progress/ProgressRewardAnalytics.h"

namespace pw {
namespace {

struct ProgressReward : FeatureFixture {
    using Result = ProgressRewardManager::Result;

    ProgressReward() {
        Settings().isEnabled = true;
        Settings().progressTowardsRewardDefault = 30;
        // Indexed by level: level 0 fills a reward in one go, and -1 makes level 1 fall back to
        // the default of 30.
        Settings().progressTowardsRewardOverride = {100, -1};
        Settings().fillLerpTime = 500;
        Settings().timeBeforeNoThanksShown = 1000;
    }

    static GameSettings::ProgressRewardSettings& Settings() { return *ProgressRewardManager::Settings(); }
    static ProgressRewardManager& Manager() { return *ProgressRewardManager::Instance(); }

    void Open(int level) {
        // Emptied first, so that an outcome left from an earlier opening cannot pass for this one.
        result.reset();
        Manager().TryDoUnlockFlow(level, {this, [this](Result outcome) { result = outcome; }});
    }

    std::optional<Result> Outcome() {
        game->StepUntil([] { return !PopUpProgressReward::IsShowing(); }, 600);
        return result;
    }

    std::optional<Result> result;
};

TEST_F(ProgressReward, FillsLevelByLevelAndIsAwardedWhenFull) {
    const auto analytics = Place(R"({"ProgressRewardAnalytics": {}})")->GetComponent<ProgressRewardAnalytics>();
    Manager().SetNewProgressForClientID("Bubble", 42.5f);
    Open(1);
    game->Step(20);
    // Read early in the fill, while the bar still shows the old 42.5, cut to a whole number.
    EXPECT_EQ(TextOf("Percent"), "42%");
    EXPECT_EQ(Outcome(), Result::RewardInProgress);
    EXPECT_EQ(Manager().GetRewardProgressFromClientID("Bubble"), 72.5f);
    analytics->ProgressFinished("later");
    EXPECT_THAT(events.Named("generic_event_4"), testing::ElementsAre("0 72 later"));

    Open(2);
    // 72.5 + 30 passes the top, so progress is held at 100 and the cosmetic is handed over.
    EXPECT_EQ(Outcome(), Result::AdRewardShown);
    EXPECT_EQ(Manager().GetRewardProgressFromClientID("Bubble"), 100);
    EXPECT_EQ(Equipped(), "Bubble");
}

TEST_F(ProgressReward, CanBeDeclinedOrWonByAVideoThatFinishes) {
    Settings().useRewardAd = true;
    Open(0);
    WaitFor("Claim");
    EXPECT_FALSE(Shows("NoThanks"));
    WaitFor("NoThanks");
    Tap("NoThanks");
    EXPECT_EQ(Outcome(), Result::RewardRejected);
    // Declining takes the progress back to 0 and moves on, which is why the next opening offers
    // Ranger and not Bubble.
    EXPECT_EQ(Manager().GetRewardProgressFromClientID("Bubble"), 0);

    Open(0);
    WaitFor("Claim");
    Tap("Claim");
    // A skipped video gives nothing and leaves Claim in place for another try.
    videos.End(VideoResult::Skipped);
    EXPECT_EQ(Equipped(), "Cruiser");
    Tap("Claim");
    videos.End(VideoResult::Finished);
    EXPECT_FALSE(Shows("Claim"));
    EXPECT_EQ(Outcome(), Result::AdRewardShown);
    EXPECT_EQ(Equipped(), "Ranger");
    EXPECT_THAT(events.Named("game_item"), testing::SizeIs(2));
}

TEST_F(ProgressReward, TheBackKeySaysNoThanksOnceThatIsOffered) {
    Settings().useRewardAd = true;
    Open(0);
    WaitFor("Claim");
    PressBack();
    EXPECT_TRUE(PopUpProgressReward::IsShowing()) << "before no thanks is offered the key does nothing";
    WaitFor("NoThanks");
    PressBack();
    EXPECT_EQ(Outcome(), Result::RewardRejected);
}

TEST_F(ProgressReward, DoesNotOpenWithNothingToOffer) {
    OfferCosmetics({"Cruiser", "Bubble", "Wagon", "Ranger", "Hovercraft"});
    CosmeticManager::Instance()->UnlockItemWithClientID("Ranger", false);
    CosmeticManager::Instance()->UnlockItemWithClientID("Wagon", false);
    // The search starts at Wagon. It and Ranger are already unlocked, Hovercraft brings no offer
    // either, and Bubble lies before the index and is not gone back to.
    Brelvo::SetInt("cosmetic_unlock_index", 2);
    Open(0);
    // The callback has run before any frame is stepped, so a caller is not left waiting.
    EXPECT_EQ(result, Result::PopupNotShown);
    EXPECT_FALSE(PopUpBase::IsTherePopupActive());
}

TEST_F(ProgressReward, PassesUpOneThatWasLeftFull) {
    Manager().SetNewProgressForClientID("Bubble", 100);
    Open(1);
    EXPECT_EQ(Outcome(), Result::RewardInProgress);
    // The full one is reset and skipped, and the level's 30 goes to the next in the order.
    EXPECT_EQ(Manager().GetRewardProgressFromClientID("Bubble"), 0);
    EXPECT_EQ(Manager().GetRewardProgressFromClientID("Ranger"), 30);
}

} // namespace

} // namespace pw

/*
 * Plays through the level complete screen and checks what each way of leaving it pays. OpenResults
 * shows the results of level 5, whose 160 is doubled to 320, so the expected sums are multiples of
 * 320. A test then taps a button, ends the video if one was asked for, and calls Paid, which waits
 * for the next start screen and empties the bank for another round. The offers that depend on
 * earlier visits keep their counts in the save, so the order of rounds within a test matters.
 */
#include "RewardsFixture.h"
#include "core/loading/ProgressManager.h"
#include "core/ui/PopUpBase.h"
#include "core/ui/Screen.h"
#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"
#include "game/common/Tuning.h"
#include "game/common/save/GameBuckets.h"
#include "game/common/screens/GameScreenManager.h"
#include "game/flow/GameManager.h"
#include "game/flow/results/LevelCompleteScreen.h"
#include "game/rewards/earnings/EarningsQTE.h"
#include "game/rewards/earnings/EarningsText.h"
#include "game/rewards/earnings/QuickTimeEventRewardPopup.h"

namespace pw {
namespace {

struct LevelComplete : RewardsFixture {
    /// As after the fifth level, which earns 160 before it is doubled.
    void OpenResults() {
        Ruzevore::GameCore()->ProgressManager()->OverrideLevel(5);
        screen =
            GameScreenManager::ReplaceScreen(GameScreenManager::ScreenID::LEVEL_COMPLETE).As<LevelCompleteScreen>();
        game->Step(80);
    }

    /// Waits for the needle to cross one of its five labels.
    void PointNeedleAt(int label) {
        // The labels 0 to 4 lie at 56, 28, 0, -28 and -56 degrees. DeltaAngle is needed because an
        // Euler angle may read 332 where -28 is wanted.
        const float wanted = static_cast<float>(2 - label) * 28;
        // A failed ASSERT returns from this helper only, not from the test that called it, and it
        // needs a function that returns void. Paid returns a sum and therefore uses EXPECT.
        ASSERT_TRUE(game->StepUntil([&] {
            return std::abs(DeltaAngle(Session::Showing("Gauge")->Find("Needle")->LocalEulerAngles().z, wanted)) < 2;
        }));
    }

    /// What the bank gains until the next level's start screen shows.
    std::int64_t Paid() {
        EXPECT_TRUE(game->StepUntil(&Bot::IsAtStartScreen));
        // The extra frames give a late or second payment time to arrive and be counted. The
        // balance equals the gain only if the bank was empty before, which the reset below ensures
        // for the next round.
        game->Step(240);
        EXPECT_TRUE(Bot::IsAtStartScreen());
        const std::int64_t paid = Bank().Money();
        Bank().OverrideMoney(0);
        return paid;
    }

    static std::int64_t Tries() { return Brelvo::GetLong(BucketGameplay::QUTE_REWARD_POP_UP_SHOWN_COUNT, 1); }

    Ref<LevelCompleteScreen> screen;
};

TEST_F(LevelComplete, TheRewardIsDoubledHoweverSoonItIsCollected) {
    OpenResults();
    EXPECT_EQ(TextOf("Reward"), "160");
    Tap("Collect");
    EXPECT_EQ(TextOf("Reward"), "320");
    EXPECT_EQ(Paid(), 320);

    GameManager::Instance()->SetRobberChase(true);
    OpenResults();
    // The first round collects while the text still reads 160. This one waits until the doubling
    // has run by itself, and the chase makes the sum 3 x 320 = 960.
    game->Step(60);
    EXPECT_EQ(TextOf("Reward"), "960");
    Tap("Collect");
    EXPECT_EQ(Paid(), 960);
}

TEST_F(LevelComplete, TheDoublingBadgeComesToRestOnTheCardOfTheReward) {
    OpenResults();
    const Ref<SceneObject> card = Session::Showing("Earned");
    const Ref<SceneObject> badge = card->Find("Bonus");
    Tap("Collect");
    int restingFrames = 0;
    bool hasLanded = false;
    for (int frame = 0; frame < 90; ++frame) {
        game->Step();
        // It comes down from high above, as a stamp would: only once it has landed is it held to the card.
        const float scale = badge->LocalScale().x;
        hasLanded = hasLanded || (scale > 0 && scale < 1);
        if (hasLanded && scale > 0.5f && scale <= 1) {
            ++restingFrames;
            const Rect inside = RectTransform::Of(*card).GetScreenRect();
            const Rect drawn = RectTransform::Of(*badge).GetScreenRect();
            // The overlap equals the badge's own rectangle only when the whole badge lies inside
            // the card.
            ASSERT_EQ(inside.Intersection(drawn), drawn) << "frame " << frame;
        }
    }
    // Without this the test would also pass if the badge never landed and no frame was checked.
    EXPECT_GT(restingFrames, 10);
}

TEST_F(LevelComplete, AVideoPaysTheMultiplierUnderTheNeedleOnce) {
    OpenResults();
    PointNeedleAt(2);
    Tap("Multiply");
    videos.End(VideoResult::Skipped);
    PointNeedleAt(1);
    Tap("Multiply");
    // The multiplier is fixed by the tap: label 1 stands for 3, and 100 more frames before the
    // video ends must not change it.
    game->Step(100);
    videos.End(VideoResult::Finished);
    // These are the calls that could pay again once the video has paid. The balance must stay at
    // 960, with a single record of earnings.
    screen->ResetGame();
    screen->EarningsQTEFinished(320, 0);
    screen->OnButtonSelection(VideoEarningsButtons::ButtonTypePressed::COLLECT);
    screen->OnVideoSuccess(VideoEarningsButtons::ButtonTypePressed::DOUBLE, 2);
    EXPECT_EQ(Paid(), 960);
    EXPECT_THAT(events.Named("currency_earned"), testing::ElementsAre("5 0 960 960 level_complete triple"));
}

TEST_F(LevelComplete, WithoutMultipliersAVideoPaysThePlainReward) {
    RemoteTuning().earningsQTESettings->mults.clear();
    OpenResults();
    Tap("Multiply");
    videos.End(VideoResult::Finished);
    EXPECT_EQ(Paid(), 320);
}

TEST_F(LevelComplete, PassingUpTheBestMultiplierOffersItAgainEveryThirdTime) {
    for (const bool claims : {false, true}) {
        // At 2 the best multiplier is passed up without an offer and the count goes to 3. The next
        // time the offer appears, and either answer puts the count back to 1. A claim pays 5 x 320
        // = 1600.
        Brelvo::SetLong(BucketGameplay::QUTE_REWARD_POP_UP_SHOWN_COUNT, 2);
        OpenResults();
        PointNeedleAt(2);
        Tap("Collect");
        EXPECT_EQ(Paid(), 320);
        EXPECT_EQ(Tries(), 3);

        OpenResults();
        PointNeedleAt(2);
        Tap("Collect");
        game->Step(90);
        Tap(claims ? "Claim" : "MissOut");
        videos.End(VideoResult::Finished);
        game->Step(30);
        EXPECT_FALSE(PopUpBase::IsTherePopupActive());
        EXPECT_EQ(Paid(), claims ? 1600 : 320);
        EXPECT_EQ(Tries(), 1);
    }
}

TEST_F(LevelComplete, TheBackKeyMissesOutOnTheOfferOnceThatIsOffered) {
    Brelvo::SetLong(BucketGameplay::QUTE_REWARD_POP_UP_SHOWN_COUNT, 3);
    OpenResults();
    PointNeedleAt(2);
    Tap("Collect");
    PressBack();
    EXPECT_TRUE(Shows("PopUpQTEReward")) << "before miss out is offered the key does nothing";
    game->Step(90);
    PressBack();
    game->Step(30);
    EXPECT_FALSE(PopUpBase::IsTherePopupActive());
    EXPECT_EQ(Paid(), 320);
    EXPECT_EQ(Tries(), 1);
}

TEST_F(LevelComplete, IgnoringTheDoubleTwiceBringsATriple) {
    RemoteTuning().resultsScreenSettings->showEarningsQTE = false;
    RemoteTuning().youEarnedVideoRewardButtons->resetDoubleIgnoreCount = false;
    const struct {
        const char* offer;
        const char* press;
        // Two refusals in a row, in the second and third rounds, turn the offer into a triple. It
        // stays through a refusal in the fourth, and taking it in the fifth brings the double
        // back.
        int paid;
    } levels[] = {{"Double", "Double", 640},  {"Double", "Collect", 320}, {"Double", "Collect", 320},
                  {"Triple", "Collect", 320}, {"Triple", "Triple", 960},  {"Double", "Collect", 320}};
    for (const auto& [offer, press, paid] : levels) {
        OpenResults();
        EXPECT_TRUE(Shows(offer));
        Tap(press);
        videos.End(VideoResult::Finished);
        EXPECT_EQ(Paid(), paid);
    }
}

TEST_F(LevelComplete, ACollectWhileTheVideoLoadsNeitherPaysNorLosesTheVideo) {
    RemoteTuning().resultsScreenSettings->showEarningsQTE = false;
    for (const VideoResult result : {VideoResult::Finished, VideoResult::Skipped}) {
        OpenResults();
        Tap("Double");
        Tap("Collect");
        videos.End(result);
        if (result == VideoResult::Skipped) {
            // The first Collect was ignored while the video was pending, so after a skip it has to
            // be tapped again to get the plain 320.
            Tap("Collect");
        }
        EXPECT_EQ(Paid(), result == VideoResult::Finished ? 640 : 320);
    }
}

TEST_F(LevelComplete, ADayWithNoDecisionToJudgeStillHasAWordUnderTheFace) {
    // Such as a day spent above the road in the helicopter: there is no score to pick a verdict by.
    OpenResults();
    EXPECT_EQ(TextOf("Remark"), "Another safe day on the road!");
}

TEST_F(LevelComplete, SumsGroupTheirDigitsAsTheCoinCounterDoes) {
    const std::pair<std::int64_t, const char*> sums[] = {
        {0, "0"}, {999, "999"}, {1200, "1,200"}, {1234567, "1,234,567"}};
    for (const auto& [sum, text] : sums) {
        EXPECT_EQ(EarningsText::Coins(sum), text);
    }
    // The claim keeps seven significant digits: grouped while it has them all, in exponent form beyond.
    EXPECT_EQ(QuickTimeEventRewardPopup::ClaimText(1150), "1,150");
    EXPECT_EQ(QuickTimeEventRewardPopup::ClaimText(9999999), "9,999,999");
    EXPECT_EQ(QuickTimeEventRewardPopup::ClaimText(1.2345678e8f), "1.234568E+08");
}

} // namespace
} // namespace pw

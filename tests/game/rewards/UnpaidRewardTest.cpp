#include "RewardsFixture.h"
#include "core/loading/ProgressManager.h"
#include "game/common/Tuning.h"
#include "support/EventRecorder.h"

namespace pw {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// How far the end of a level has gone when the game quits.
enum class Step {
    END_ADVERT, ///< the level is complete, and its advert shows
    TOOL_POPUP, ///< the loudspeaker is announced
    RESULTS,    ///< the level-complete screen offers the needle or the buttons
    VIDEO,      ///< a video for the double is under way
    WATCHED,    ///< the video has paid for the double, whose coins fly to the counter
    COLLECTED,  ///< the plain reward's coins fly to the counter
    NEXT_LEVEL, ///< the next level's start screen shows
};

/// A new player at the end of the second level, which earns 130 before it is doubled and brings the loudspeaker.
struct SecondLevelEnd {
    explicit SecondLevelEnd(bool showsNeedle) {
        videos.heldInterstitialLocation = "interstitial_before_end";
        RemoteTuning().resultsScreenSettings->showEarningsQTE = showsNeedle;
        Ruzevore::GameCore()->ProgressManager()->OverrideLevel(1);
    }

    void Tap(std::string_view name) {
        ASSERT_TRUE(game->StepUntil([&] { return Session::Showing(name) != nullptr; })) << name;
        game->Tap(*Session::Showing(name));
        game->Step(2);
    }

    void Take(Step step) {
        switch (step) {
        case Step::END_ADVERT:
            game.Player().PlayUntil([this] {
                if (videos.IsAdShowing() && CurrentLevel() == 1) {
                    videos.EndInterstitial(); // that of an interrogation which has not completed the level
                }
                return videos.IsAdShowing();
            });
            EXPECT_EQ(CurrentLevel(), 2);
            break;
        case Step::TOOL_POPUP:
            videos.EndInterstitial();
            EXPECT_TRUE(game->StepUntil([] { return Session::Showing("PopUpNewUnlock") != nullptr; }));
            break;
        case Step::RESULTS:
            Tap("NoThanks");
            EXPECT_TRUE(game->StepUntil([] { return Session::Showing("LevelCompleteScreen") != nullptr; }));
            game->Step(150); // the doubling has been shown
            break;
        case Step::VIDEO: Tap("Double"); break;
        case Step::WATCHED:
            videos.End(VideoResult::Finished);
            game->Step(20);
            break;
        case Step::COLLECTED:
            Tap("Collect");
            game->Step(20);
            break;
        case Step::NEXT_LEVEL:
            Tap("Collect");
            EXPECT_TRUE(game->StepUntil(&Bot::IsAtStartScreen));
            break;
        }
    }

    /// Quits as a closed window does, and starts again.
    void Relaunch() {
        game.Relaunch([this] { sent = EventRecorder::Attach(); });
    }

    std::vector<std::string> RewardsSentSinceLaunch() const {
        std::vector<std::string> rewards;
        for (const JsonTable& earned : sent->Named("currency_earned")) {
            rewards.push_back(ParametersOf(earned));
        }
        return rewards;
    }

    HeldVideos videos;
    SentEvents events;
    TestGame game;
    Ref<EventRecorder> sent;
};

TEST(UnpaidReward, AQuitAtAnyMomentOfALevelsEndPaysItsRewardOnce) {
    using enum Step;
    const struct {
        const char* moment;
        bool showsNeedle;
        std::vector<Step> steps;
        std::int64_t coins;
        const char* paid; // level, stage, amount, balance, context and reward type
    } cases[] = {
        {"the end advert", true, {END_ADVERT}, 260, "2 0 260 260 level_complete collect"},
        {"a tool pop-up", true, {END_ADVERT, TOOL_POPUP}, 260, "2 0 260 260 level_complete collect"},
        {"the needle", true, {END_ADVERT, TOOL_POPUP, RESULTS}, 260, "2 0 260 260 level_complete collect"},
        {"the reward-video buttons",
         false,
         {END_ADVERT, TOOL_POPUP, RESULTS},
         260,
         "2 0 260 260 level_complete collect"},
        {"a reward video", false, {END_ADVERT, TOOL_POPUP, RESULTS, VIDEO}, 260, "2 0 260 260 level_complete collect"},
        {"the coin flight of a collect",
         true,
         {END_ADVERT, TOOL_POPUP, RESULTS, COLLECTED},
         260,
         "2 0 260 260 level_complete collect"},
        {"the coin flight of a double",
         false,
         {END_ADVERT, TOOL_POPUP, RESULTS, VIDEO, WATCHED},
         520,
         "2 0 520 520 level_complete double"},
    };
    for (const auto& [moment, showsNeedle, steps, coins, paid] : cases) {
        SCOPED_TRACE(moment);
        SecondLevelEnd level(showsNeedle);
        for (const Step step : steps) {
            level.Take(step);
        }
        ASSERT_THAT(level.events.Named("currency_earned"), IsEmpty()) << "paid before the quit";

        level.Relaunch();
        EXPECT_EQ(CurrentLevel(), 2);
        EXPECT_THAT(level.RewardsSentSinceLaunch(), ElementsAre(paid));
        EXPECT_EQ(SimpleBank::Instance()->Money(), coins);

        level.Relaunch();
        EXPECT_THAT(level.RewardsSentSinceLaunch(), IsEmpty());
        EXPECT_EQ(SimpleBank::Instance()->Money(), coins);
    }
}

TEST(UnpaidReward, ALevelEndSeenThroughIsReportedAsAfterAQuit) {
    SecondLevelEnd level(true);
    for (const Step step : {Step::END_ADVERT, Step::TOOL_POPUP, Step::RESULTS, Step::NEXT_LEVEL}) {
        level.Take(step);
    }
    EXPECT_THAT(level.events.Named("currency_earned"), ElementsAre("2 0 260 260 level_complete collect"));
    level.Relaunch();
    EXPECT_THAT(level.RewardsSentSinceLaunch(), IsEmpty());
    EXPECT_EQ(SimpleBank::Instance()->Money(), 260);
}

} // namespace
} // namespace pw

/*
 * Raises gameplay events and checks which analytics events are recorded for them.
 * GameplayAnalytics plays a level in a whole game, while AnalyticsListeners builds just the two
 * listeners, so its tests control the exact sequence of events. The recorded fields have generic
 * names, and their meaning shows only in the sequences tested here.
 */
#include "core/loading/BVLoadManager.h"
#include "engine/ui/controls/Button.h"
#include "game/common/GameplayEvents.h"
#include "support/TestGame.h"
#include "support/TestServices.h"

#include <gmock/gmock.h>

namespace pw {

struct GameplayAnalytics : testing::Test {
    TestGame game;
    Ref<EventRecorder> sent = EventRecorder::Attach();
};

TEST_F(GameplayAnalytics, APlayedLevelIsReportedWithItsCars) {
    game.Player().Play(1);
    const JsonTable stage = sent->Named("stage_end").at(0);
    EXPECT_EQ(stage["generic_int_0"], Json(0));
    EXPECT_EQ(stage["generic_string_1"].Text(), "C01");
    EXPECT_NE(stage["generic_string_0"].Text(), "");
    EXPECT_GT(stage["generic_int_1"].Or(0), 0);
    // generic_int_2 has to equal the number of car_result events. A missing number becomes -1,
    // which no list has as its size, so it fails too.
    EXPECT_THAT(sent->Texts("car_result", "generic_string_0"),
                testing::AllOf(testing::SizeIs(stage["generic_int_2"].Or(-1)), testing::Each(testing::Ne(""))));
    EXPECT_THAT(sent->Texts("generic_event_0", "generic_string_0"), testing::ElementsAre("success"));
    // Other contexts may be sent as well, and in any order.
    EXPECT_THAT(sent->Texts("game_level_progress", "game_stage_context"), testing::IsSupersetOf({"start", "complete"}));
}

/// The listeners alone, so that raising the game's events does nothing else.
struct AnalyticsListeners : testing::Test {
    AnalyticsListeners() {
        bench.world.Build(R"({"CarResultAnalytics": {}, "PursuitAnalytics": {}})");
        Ruzevore::InitialiseGameCoreRuzevore(loader);
    }

    // Comes before the bench, which is built from it.
    FakePlatform phone;
    TestServices bench{phone, std::make_shared<GameSettings>()};
    BVLoadManager loader;
};

TEST_F(AnalyticsListeners, ACarsResultTellsTheChoicesOnTheRoadAndAtTheWindow) {
    using enum PlayerChoice;
    // The first choice names the outcome and is not counted; only the later ones are. PA, RAM, PA,
    // RAM gives "follow" with 1 call and 2 rams, and a single RAM gives "ram" with 0 rams.
    const struct {
        std::vector<PlayerChoice> onTheRoad;
        PlayerChoice atTheWindow;
        const char* expected;
    } cases[] = {
        {{LET_GO}, NONE, "let_go/not_used, 0 calls, 0 rams, false"},
        {{PA, LET_GO}, NONE, "following_let_go/, 0 calls, 0 rams, true"},
        {{PA, RAM, PA, RAM}, FINE, "follow/fine, 1 calls, 2 rams, false"},
        {{RAM}, ARREST, "ram/arrest, 0 calls, 0 rams, false"},
    };
    for (const auto& [onTheRoad, atTheWindow, expected] : cases) {
        // Only the records are cleared. The listeners stay, so their own counts must start again
        // for each car: the last case expects 0 rams right after one with 2.
        bench.sent->records.clear();
        for (const PlayerChoice choice : onTheRoad) {
            GameplayEvents::SendUIButtonPressEvent(choice, MinigameType::PATROL);
        }
        // With NONE nothing is sent from the window, so the choice on the road must already have
        // completed the result.
        if (atTheWindow != NONE) {
            GameplayEvents::SendUIButtonPressEvent(atTheWindow, MinigameType::INTERROGATION);
        }
        ASSERT_THAT(bench.sent->Named("car_result"), testing::SizeIs(1));
        const JsonTable& event = bench.sent->records[0];
        EXPECT_EQ(fmt::format("{}/{}, {} calls, {} rams, {}", event["generic_string_1"].Text(),
                              event["generic_string_2"].Text(), event["generic_int_0"].Or(-1),
                              event["generic_int_1"].Or(-1), event["generic_bool_0"].Or(false)),
                  expected);
    }
}

TEST_F(AnalyticsListeners, APursuitIsReportedByItsFirstOutcomeOnly) {
    // A patrol that is started and won must not be reported as a pursuit; the single record
    // expected below belongs to the chase.
    GameplayEvents::SendMinigameStarted(MinigameType::PATROL);
    GameplayEvents::SendMinigameWinEvent();
    GameplayEvents::SendMinigameStarted(MinigameType::CHASE);
    // The 2.5 seconds are reported as 2, in whole seconds.
    bench.world.StepSeconds(2.5f);
    GameplayEvents::SendMinigameLoseEvent();
    GameplayEvents::SendMinigameWinEvent();
    ASSERT_THAT(bench.sent->Named("pursuit_end"), testing::SizeIs(1));
    EXPECT_EQ(bench.sent->records[0]["generic_int_1"], Json(2));
    EXPECT_EQ(bench.sent->records[0]["generic_bool_0"], Json(false));
}

TEST_F(AnalyticsListeners, OffersAreCountedAndThoseThatStartedAreReportedWhenTheyGo) {
    constexpr auto OFFER = R"({"Button": {}, "InGameRVOfferedAnalyticsButton": {"offerReward": "coins"},
                               "RewardAdOfferedTrigger": {"triggerOnEnable": true}})";
    // Destroyed before a frame has passed, so this offer never starts. It is still counted, which
    // is why ad_reward_offered says 2 while only one in_game_rv_offered is sent.
    bench.world.Build(OFFER)->DestroyImmediate();
    const Ref<SceneObject> offer = bench.world.Build(OFFER);
    bench.world.Step();
    offer->GetComponent<Button>()->Clicked.Raise();
    offer->DestroyImmediate();
    // The count of offers is read after the session is flushed, whereas the single offer is
    // reported when it goes.
    bench.analytics.FlushSession();
    EXPECT_THAT(bench.sent->Texts("in_game_rv_offered", "generic_string_0"), testing::ElementsAre("coins"));
    EXPECT_EQ(bench.sent->records.at(0)["generic_bool_0"], Json(true));
    EXPECT_EQ(bench.sent->Named("ad_reward_offered").at(0)["app_ad_value"], Json(2));
}

} // namespace pw

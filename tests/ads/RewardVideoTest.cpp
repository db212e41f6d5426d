/*
 * Checks how a request for a reward video ends under different networks, and that time, input and
 * pop-ups return to the game. The requests go through the ads manager, and the order of the words
 * heard tells the outcome: a finished video says shown before its result, a skipped one after.
 * With the blocker enabled, a request without a loaded video is held and retried instead of
 * failing at once.
 */
#include "AdsFixture.h"
#include "desktop/adverts/AdvertCard.h"
#include "engine/input/Input.h"
#include "engine/scene/Time.h"

namespace pw {

using testing::ElementsAre;
using testing::SizeIs;
using RewardVideo = AdsFixture;

TEST_F(RewardVideo, EndsOnceUnderEveryBehaviourOfTheNetworkAndGivesTheGameBack) {
    // A reward delayed by 0.3 s still counts and one delayed by 0.7 s does not, so the limit lies
    // between.
    const std::pair<LocalAdNetwork::Behaviour, const char*> cases[] = {
        {{}, "started shown Finished"},
        {{.rewardDelay = 0.3f}, "started shown Finished"},
        {{.rewardDelay = 0.7f}, "started Skipped shown"},
        {{.isSkipped = true}, "started Skipped shown"},
        {{.fills = false}, "started Failed failed"},
        {{.errorCode = -1}, "started Failed failed"},
        {{.errorCode = 520}, "started FailedNoInternet failed"},
    };
    for (const bool hasBlocker : {false, true}) {
        if (hasBlocker) {
            EnableBlocker();
        }
        for (const auto& [behaviour, expected] : cases) {
            SCOPED_TRACE(fmt::format("{}, blocker {}", expected, hasBlocker));
            LaunchOnLocalNetwork(behaviour);
            AskForVideo();
            Wait(10);
            EXPECT_EQ(TakeHeard(), expected);
            EXPECT_FALSE(ads->IsAdShowing() || PopUpBase::IsTherePopupActive());
            EXPECT_EQ(Time::Scale(), 1);
            EXPECT_THAT(bench->sent->Named("no_fill"), SizeIs(behaviour.fills ? 0 : 1));
            EXPECT_THAT(bench->sent->Named("ad_show_rejected"), SizeIs(behaviour.fills ? 0 : 1));
            // The press has to reach the game, which shows that nothing still holds its input.
            Input::FeedPointerDown({5, 5});
            bench->world.Step();
            EXPECT_TRUE(Ruzevore::Core()->GetMouseButton());
        }
    }
}

TEST_F(RewardVideo, TheCardHoldsGameTimeAndHandsBackTheScaleThatTheGameWants) {
    LaunchOnLocalNetwork();
    Time::SetScale(0.25f);
    AskForVideo();
    bench->world.Step(2);
    const double frozenAt = Time::Now();
    bench->world.Step(150);
    EXPECT_TRUE(ads->IsAdShowing());
    EXPECT_EQ(Time::Now(), frozenAt);
    bench->world.Step(60);
    EXPECT_EQ(Time::Scale(), 0.25f);

    AskForVideo();
    bench->world.Step(2);
    // The game's wish is remembered but not applied: the scale is 0 again after the next step, and
    // 2 comes into force when the card goes.
    Time::SetScale(2);
    bench->world.Step();
    EXPECT_EQ(Time::Scale(), 0);
    World::FindComponent<AdvertCard>()->Skip();
    EXPECT_EQ(Time::Scale(), 2);
}

TEST_F(RewardVideo, ARewardThatCameTooLateDoesNotPayForTheNextVideo) {
    LaunchOnLocalNetwork({.rewardDelay = 0.7f});
    AskForVideo();
    // Leaves time for the delayed reward to arrive between the two requests.
    Wait(5);
    network->SetBehaviour({.isSkipped = true});
    AskForVideo();
    Wait(1);
    EXPECT_EQ(TakeHeard(), "started Skipped shown started Skipped shown");
}

TEST_F(RewardVideo, ARequestFromInsideTheCallbackKeepsItsOwn) {
    EnableBlocker();
    LaunchOnLocalNetwork();
    // This callback adds no word of its own, so the single Finished belongs to the inner request.
    // The outer callback must be let go before it is called, or clearing it afterwards would lose
    // the inner one.
    ads->ShowRewardAdAd("first", {this, &AdsFixture::AskForVideo});
    Wait(10);
    EXPECT_EQ(TakeHeard(), "started shown started shown Finished");
}

TEST_F(RewardVideo, ASecondRequestTakesOverTheFirstAndAThrowingCallbackIsOnlyLogged) {
    LaunchOnLocalNetwork();
    AskForVideo();
    Wait(1);
    ads->ShowRewardAdAd("second", [](VideoResult) { throw std::runtime_error("broken"); });
    Wait(4);
    // No result is heard for the first request, as the second replaced its callback.
    EXPECT_EQ(TakeHeard(), "started shown");
    EXPECT_THAT(bench->world.TakeErrors(), ElementsAre(testing::HasSubstr("broken")));
    EXPECT_TRUE(ads->CanShowRewardAd("third"));
}

TEST_F(RewardVideo, TheBlockerRetriesForItsDurationAndThenGivesUp) {
    // Within the blocker's 5 s a load leads to a show; at 5.5 s it ends the request, and the last
    // call is still one from the launch.
    const struct {
        float loadsAfter;
        const char* atOnce;
        const char* lastCall;
    } cases[] = {{2, "started", "show video at bribe"}, {5.5f, "started Failed failed", "create banner"}};
    EnableBlocker();
    for (const auto& [loadsAfter, atOnce, lastCall] : cases) {
        LaunchOnFakeService();
        AskForVideo();
        Wait(loadsAfter);
        Load(AdFormat::REWARDED);
        EXPECT_EQ(TakeHeard(), atOnce);
        EXPECT_EQ(TakeCalls().back(), lastCall);
    }

    // The phone outlives the launch, so the mark from the last load would make this video ready at
    // once.
    phone.adMediation.ready.clear();
    LaunchOnFakeService();
    AskForVideo();
    // Without a load the end comes with the next retry after the duration, at about 6 s rather
    // than 5.
    Wait(5.9f);
    EXPECT_EQ(TakeHeard(), "started");
    Wait(0.2f);
    EXPECT_EQ(TakeHeard(), "Failed failed");
}

TEST_F(RewardVideo, ABlockerThatGoesWithItsSceneEndsTheRequest) {
    EnableBlocker();
    LaunchOnLocalNetwork({.fills = false});
    AskForVideo();
    World::FindComponent<RewardAdBlocker>()->Object().Root().Find("Canvas")->Destroy();
    bench->world.Step();
    EXPECT_EQ(TakeHeard(), "started Failed failed");
}

TEST_F(RewardVideo, EachShowIsReportedUnderOneIdAndEveryFifthToTheDevice) {
    LaunchOnLocalNetwork({.revenue = 0.02});
    for (int video = 0; video < 6; ++video) {
        AskForVideo();
        Wait(3.2f);
    }
    // Six videos give one report, at the fifth.
    EXPECT_THAT(phone.usageReports.events, ElementsAre("ads_watched_5"));

    const JsonTable paid = bench->sent->Named("ad_impression").at(0);
    EXPECT_EQ(paid["app_ad_publisher_revenue"], Json(0.02));
    EXPECT_EQ(paid["app_ad_unit_format"].Text(), "reward");
    EXPECT_EQ(paid["app_ad_unit_id"].Text(), "video");
    EXPECT_THAT(paid["app_ad_mopub_json"].Text(), testing::HasSubstr(R"("country_code":"GB")"));
    EXPECT_FALSE(paid.Contains("app_ad_group_id"));
    std::vector<std::string> story;
    for (const JsonTable& record : bench->sent->records) {
        // The id is already on the load record, so it ties the load, the show and the payment
        // together.
        if (record["app_ad_unique_id"] == paid["app_ad_unique_id"]) {
            story.push_back(record["app_ad_type"].Or(record["event_info_type"].Text()));
        }
    }
    EXPECT_THAT(story,
                ElementsAre("ad_impression_loaded", "shown", "ad_impression_early", "ad_impression", "rewarded"));
}

} // namespace pw

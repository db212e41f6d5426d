/*
 * Drives the ad mediation through a fake service and checks the calls made to it, the waits
 * between retries and the records sent. A test raises a notice such as loadFailed, then steps the
 * world until the service's call list fills again, and the time between is the wait. The local
 * network is used for the banner's payments, and the retry timer is also tested alone, without a
 * world.
 */
#include "AdsFixture.h"
#include "ads/providers/ExponentialRetry.h"
#include "engine/scene/Time.h"
#include "engine/ui/graphics/Image.h"

namespace pw {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

struct Mediation : AdsFixture {
    /// Whole seconds until the service is next asked for something.
    int SecondsToNextCall() {
        // Clears the list, so that calls made earlier do not end the wait at once. The call that
        // ends it stays in the list for the test to read.
        TakeCalls();
        const double start = Time::Now();
        EXPECT_TRUE(bench->world.StepUntil([this] { return !phone.adMediation.calls.empty(); }, 6000));
        return RoundToInt(static_cast<float>(Time::Now() - start));
    }

    std::vector<int> WaitsAfterFailures(AdFormat format, int failures) {
        std::vector<int> waits;
        for (int failure = 0; failure < failures; ++failure) {
            Service(format).loadFailed.Raise({});
            waits.push_back(SecondsToNextCall());
        }
        return waits;
    }
};

TEST_F(Mediation, OnlyTheFormatsThatItIsDealtGetAUnit) {
    // Names are compared with their case: max is not MAX, so the interstitial gets no unit, and
    // even a loaded notice cannot make it showable.
    settings->adPlacementProviderWaterfall->interstitial = {"max"};
    settings->adPlacementProviderWaterfall->banner = {};
    LaunchOnFakeService();
    ads->EnableBannerAds(true);
    Wait(6);
    EXPECT_THAT(TakeCalls(), ElementsAre("initialise key", "load video"));
    Load(AdFormat::INTERSTITIAL);
    EXPECT_FALSE(ads->CanShowIntersitial("here"));
}

TEST_F(Mediation, FailedLoadsBackOffUntilOneSucceeds) {
    LaunchOnFakeService();
    // Doubles from 2 s and stops at 64 s; a successful load brings it back to 2 s.
    EXPECT_THAT(WaitsAfterFailures(AdFormat::INTERSTITIAL, 7), ElementsAre(2, 4, 8, 16, 32, 64, 64));
    Load(AdFormat::INTERSTITIAL);
    EXPECT_THAT(WaitsAfterFailures(AdFormat::INTERSTITIAL, 1), ElementsAre(2));
}

TEST_F(Mediation, RevenueAfterTheCloseFlushesButIsNotPutDownToAnyAdvert) {
    LaunchOnFakeService();
    AdMediation::Notices& service = Service(AdFormat::INTERSTITIAL);
    Load(AdFormat::INTERSTITIAL);
    AskForInterstitial();
    service.displayed.Raise({});
    service.clicked.Raise({});
    service.hidden.Raise({});
    service.revenuePaid.Raise({});
    Load(AdFormat::INTERSTITIAL);
    service.revenuePaid.Raise({});
    EXPECT_THAT(bench->sent->Named("ad_impression"), IsEmpty());
    // Both paid notices come while no advert is showing, the second after a new load, and each
    // causes a flush.
    EXPECT_EQ(bench->sent->flushes, 2);
    EXPECT_THAT(bench->sent->Texts("ad_interstitial", "app_ad_type"), ElementsAre("shown", "clicked", "closed"));
}

TEST_F(Mediation, TheLoadTimeLeavesOutAPause) {
    LaunchOnFakeService();
    Wait(1);
    ads->DoOnApplicationPause(true);
    Wait(10);
    ads->DoOnApplicationPause(false);
    Load(AdFormat::REWARDED);
    // In milliseconds: the 1 s before the pause counts, the 10 s inside it do not.
    EXPECT_NEAR(bench->sent->Named("ad_impression_loaded").at(0)["app_ad_load_time"].Number().value_or(0), 1000, 50);
}

TEST_F(Mediation, TheBannerWaitsLongerAfterEachFailureAndIsHiddenWhenItLoadsUnwanted) {
    LaunchOnFakeService();
    ads->EnableBannerAds(true);
    ads->EnableBannerAds(true);
    EXPECT_EQ(SecondsToNextCall(), 5);
    EXPECT_THAT(WaitsAfterFailures(AdFormat::BANNER, 3), ElementsAre(10, 20, 40));
    ads->EnableBannerAds(false);
    Service(AdFormat::BANNER).loaded.Raise({});
    ads->SetBannerPosition(BannerPosition::TOP);
    ads->SetBannerPosition(BannerPosition::TOP);
    // The first entry is the retry that ended the last wait of 40 s. The two hides come from
    // switching off and from the late load, and the repeated position moves the banner once.
    EXPECT_THAT(TakeCalls(), ElementsAre("show banner", "hide banner", "hide banner", "move banner"));
}

TEST_F(Mediation, TheLocalBannerPaysOnceForEachTimeThatItIsPutUp) {
    LaunchOnLocalNetwork();
    ads->EnableBannerAds(true);
    Wait(20);
    EXPECT_TRUE(World::FindComponent<Image>());
    EXPECT_THAT(bench->sent->Texts("ad_banner", "app_ad_type"), ElementsAre("shown", "closed"));
    ads->EnableBannerAds(false);
    Wait(1);
    EXPECT_FALSE(World::FindComponent<Image>());
    ads->EnableBannerAds(true);
    Wait(1);
    EXPECT_THAT(bench->sent->Named("ad_impression"), SizeIs(2));
    EXPECT_EQ(TakeHeard(), "");
}

TEST(ExponentialRetry, WaitsLongerEachTimeUntilItIsReset) {
    const auto triggers = std::make_shared<int>();
    ExponentialRetry retry([triggers] { ++*triggers; });
    const auto nextWait = [&] {
        int seconds = 0;
        retry.StartRetryTimer();
        for (const int before = *triggers; *triggers == before && seconds < 99; ++seconds) {
            retry.Step(1);
        }
        return seconds;
    };
    // The waits grow by 10 and then 20 s; the next would be 75 s and is held at 60. Braces make
    // the five calls run from left to right.
    EXPECT_THAT((std::array{nextWait(), nextWait(), nextWait(), nextWait(), nextWait()}),
                ElementsAre(5, 15, 35, 60, 60));
    retry.ResetPow();
    EXPECT_EQ(nextWait(), 5);
}

} // namespace pw

/*
 * Checks when an interstitial is refused, when the waiting caller may go on and what is reported.
 * A typical test launches, asks and compares the words heard, in which done marks the caller's
 * callback and shown or failed the end of the advert. The local network plays adverts by itself in
 * world time, while on the fake service the test raises the notices by hand. House adverts start
 * at once and end when the test raises finished.
 */
#include "AdsFixture.h"
#include "ads/ui/ClearInterstitialPopUp.h"
#include "core/save/UseStatsManager.h"

namespace pw {

using testing::ElementsAre;

/// Shows its adverts at once, and leaves it to the test to end them.
struct TestHouseAds : HouseAds {
    bool IsAdAvailable(AdFormat) const override { return true; }
    bool CanDisplayAd(AdFormat, const AdsProviderBase*) const override { return outbids; }
    bool IsNoFillAllowed(AdFormat) const override { return fills; }
    std::string GetDisplayingAdId(AdFormat) const override { return id; }
    bool SimulationMode() const override { return isSimulated; }
    int GetImpressionsCount() const override { return 3; }
    // Raises started inside the call, so a test needs no world step before it ends the advert. The
    // id is kept for comparison with the reports.
    void ShowAd(AdFormat, const std::string& adUniqueId, bool, Callback<> shown) override {
        id = adUniqueId;
        shown();
        interstitialNotices.started.Raise();
    }

    bool outbids = false;
    bool fills = false;
    bool isSimulated = false;
    std::string id;
};

struct Interstitial : AdsFixture {
    /// Why one is refused now; empty when it shows, in which case it is watched.
    std::string Refusal(const std::string& location = "here") {
        // Old records go first, or an earlier refusal would be read as the cause of this one.
        bench->sent->records.clear();
        AskForInterstitial(location);
        const auto causes = bench->sent->Texts("ad_show_rejected", "generic_string_1");
        if (causes.empty()) {
            // Long enough for the advert to play out; after a refusal the callback has already
            // run.
            Wait(3.2f);
        }
        EXPECT_EQ(TakeHeard(), causes.empty() ? "started done shown" : "done");
        return causes.empty() ? "" : causes.front();
    }

    TestHouseAds house;
};

// The advert shows after 2 s and is given 3.2 s to play; 60 s later the global 60 s are over but
// the location's 90 s are not. The reward event then takes precedence over that location
// cool-down, and 31 s more end both.
TEST_F(Interstitial, EachRuleRefusesInItsTurn) {
    AdSettings& rules = *settings->adSettings;
    rules.firstTimeInterstitialStartDelay = 2000;
    rules.rewardAdInterstitialCooldown = 30'000;
    rules.interstitialGlobalCoolDown = 60'000;
    rules.interstitialLocationSettings[0].cooldown = 90'000;
    rules.interstitialLocationSettings.emplace_back().location = "off";
    LaunchOnLocalNetwork();
    EXPECT_EQ(Refusal(), "START_DELAY");
    Wait(2);
    EXPECT_EQ(Refusal("Here"), "LOCATION_NOT_FOUND");
    EXPECT_EQ(Refusal("off"), "LOCATION_DISABLED");
    EXPECT_EQ(Refusal(), "");
    EXPECT_EQ(Refusal(), "GLOBAL_COOLDOWN");
    Wait(60);
    EXPECT_EQ(Refusal(), "LOCATION_COOLDOWN");
    AdEvents::SendRewardAdShownEvent("bribe");
    EXPECT_EQ(Refusal(), "REWARD_AD_COOLDOWN");
    Wait(31);
    network->SetBehaviour({.fills = false});
    EXPECT_EQ(Refusal(), "PROVIDER_NOT_READY");
    EXPECT_EQ(Ruzevore::Core()->GetUseStats()->GetInterstitialsWatched(), 1);

    // The start delay applies to a first boot, so the save lets the relaunch count as a later one.
    Ruzevore::Core()->SaveBucketData();
    LaunchOnLocalNetwork();
    EXPECT_EQ(Refusal(), "") << "the first boot's delay is over";
    settings->adSettings = nullptr;
    EXPECT_EQ(Refusal(), "GAME_SETTINGS_MISSING");
}

TEST_F(Interstitial, RefusedConsentScalesTheCoolDownAndReachesTheService) {
    settings->adSettings->interstitialGlobalCoolDown = 60'000;
    settings->gdpr->interstitialGlobalCoolDownNoConsentMultiplier = 2.5f;
    LaunchOnFakeService();
    EXPECT_THAT(TakeCalls(), ElementsAre("initialise key", "load int", "load video", "create banner"));
    EXPECT_EQ(AdsCheckCanShow::GetInterstitialGlobalCoolDown(), 60'000);
    bench->AnswerConsent(false);
    // 60,000 ms times 2.5 gives 150,000; until the player answers, the plain value holds.
    EXPECT_EQ(AdsCheckCanShow::GetInterstitialGlobalCoolDown(), 150'000);
    EXPECT_THAT(TakeCalls(), ElementsAre("no consent"));
}

// The caller is released before the outcome is reported, and a skipped interstitial still counts
// as shown.
TEST_F(Interstitial, AFailedShowAndASkippedOneBothEnd) {
    LaunchOnLocalNetwork({.errorCode = -1});
    AskForInterstitial();
    Wait(1);
    EXPECT_EQ(TakeHeard(), "started done failed");
    network->SetBehaviour({.isSkipped = true});
    AskForInterstitial();
    Wait(1);
    EXPECT_EQ(TakeHeard(), "started done shown");
    EXPECT_FALSE(ads->IsAdShowing() || PopUpBase::IsTherePopupActive());
}

TEST_F(Interstitial, ASlowOneBringsThePopUpAndTheCallerGoesOnOnlyOnce) {
    LaunchOnFakeService();
    for (const bool playerCloses : {true, false}) {
        Load(AdFormat::INTERSTITIAL);
        AskForInterstitial();
        Wait(0.4f);
        EXPECT_FALSE(PopUpBase::IsTherePopupActive());
        // Now 0.6 s after the request with no displayed notice: the pop-up has come up in between.
        Wait(0.2f);
        if (playerCloses) {
            World::FindComponent<ClearInterstitialPopUp>()->OnClosePressed();
        }
        // Whether the close button or this notice released the caller, done must be heard once.
        Service(AdFormat::INTERSTITIAL).displayed.Raise({});
        EXPECT_EQ(TakeHeard(), "started done");
        Service(AdFormat::INTERSTITIAL).hidden.Raise({});
        Wait(0.1f);
        EXPECT_EQ(TakeHeard(), "shown");
        EXPECT_FALSE(PopUpBase::IsTherePopupActive());
    }
}

TEST_F(Interstitial, AnUnfilledSlotEndsAtOnceAndAHouseAdvertMayFillIt) {
    houseAds = house;
    LaunchOnLocalNetwork({.fills = false});
    AskForInterstitial();
    Wait(1);
    EXPECT_EQ(TakeHeard(), "started done failed");
    EXPECT_THAT(bench->sent->Texts("no_fill", "app_ad_unit_format"), ElementsAre("interstitial"));
    EXPECT_FALSE(PopUpBase::IsTherePopupActive());

    house.fills = true;
    // The unknown location is refused at once, so its callback makes the second request while the
    // first is still being ended.
    ads->TryToShowInterstitial("nowhere", {this, [this] { AskForInterstitial(); }});
    EXPECT_THAT(house.id, testing::MatchesRegex("[0-9A-F]{32}"));
    house.interstitialNotices.finished.Raise();
    EXPECT_EQ(TakeHeard(), "started done shown") << "a request from inside a callback keeps its own";
    EXPECT_THAT(bench->sent->Texts("ad_interstitial", "app_ad_context"), ElementsAre("Brelvo", "Brelvo"));
}

TEST_F(Interstitial, ASimulatedHouseAdvertIsReportedUnderTheIdOfTheOneThatShows) {
    house.outbids = house.isSimulated = true;
    houseAds = house;
    LaunchOnLocalNetwork();
    AskForInterstitial();
    house.interstitialNotices.finished.Raise();
    // The simulated advert is over, yet the caller is still held until the real one takes its
    // turn.
    EXPECT_EQ(TakeHeard(), "started");
    Wait(3.2f);
    EXPECT_EQ(TakeHeard(), "done shown");
    EXPECT_THAT(bench->sent->Texts("ad_interstitial", "app_ad_context"), ElementsAre("Brelvo", "MAX", "Brelvo", "MAX"));
    EXPECT_THAT(bench->sent->Texts("ad_interstitial", "app_ad_unique_id"), testing::Each(house.id));
}

} // namespace pw

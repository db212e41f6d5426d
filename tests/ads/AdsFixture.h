/*
 * Builds a fresh game world with the ads manager in it and records what comes out. A test first
 * changes the shared settings, then launches on the local network or on the fake service, asks for
 * an advert and steps the world. Events and callbacks both write words into one list, so TakeHeard
 * shows their order as well as their number. The phone and the settings outlive a relaunch, while
 * the bench and its world are replaced.
 */
#pragma once

#include "ads/AdsInterface.h"
#include "ads/AdsManager.h"
#include "base/EnumNames.h"
#include "core/events/AdEvents.h"
#include "desktop/adverts/LocalAdNetwork.h"
#include "support/TestServices.h"

#include <fmt/ranges.h>
#include <gmock/gmock.h>

namespace pw {

/// The ad systems with their real pop-ups. Every format is served, and the location "here" has no cool-down.
struct AdsFixture : testing::Test, Tracked {
    AdsFixture() {
        AdPlacementProviderWaterfall& waterfalls = settings->adPlacementProviderWaterfall.Ensure();
        waterfalls.interstitial = {"Unknown", "MAX"};
        waterfalls.reward = waterfalls.banner = {"MAX"};
        InterstitialLocation& here = settings->adSettings.Ensure().interstitialLocationSettings.emplace_back();
        here.location = "here";
        here.canShow = true;
        settings->firehoseSettings.Ensure().debugMode = true;
        phone.deployment = {
            .mediationKey = "key", .interstitialUnit = "int", .rewardUnit = "video", .bannerUnit = "banner"};
    }

    // Times are in milliseconds: a retry each second for five seconds.
    void EnableBlocker() const {
        RewardAdBlockerSettings& blocker = settings->adSettings->rewardAdBlockerSettings.Ensure();
        blocker.enabled = true;
        blocker.duration = 5000;
        blocker.retryInterval = 1000;
    }

    /// On the desktop's network, with its first adverts loaded if it fills.
    void LaunchOnLocalNetwork(const LocalAdNetwork::Behaviour& behaviour = {}) {
        // The old world goes first, because emplace destroys the network that it may still be
        // using.
        bench.reset();
        phone.UseAdMediation(network.emplace(phone.device));
        // Set before the launch, so the first loads already meet this behaviour.
        network->SetBehaviour(behaviour);
        Launch();
        bench->world.Step(3);
    }

    /// On the service whose notices the test raises.
    void LaunchOnFakeService() {
        Launch();
        phone.adMediation.Initialised().Raise();
        bench->world.Step();
    }

    void Launch() {
        bench.emplace(phone, settings);
        BeforeAds();
        const Ref<SceneObject> boot = bench->world.Build(R"({"AdsManager": {}, "AdsInterface": {
            "prefabRewardAdBlocker": "Prefabs/Popups/RewardAdBlocker",
            "prefabInterstitialClear": "Prefabs/Popups/PopUpClearInterstitial"}})");
        ads = boot->GetComponent<AdsManager>();
        ads->Initialise(boot->GetComponent<AdsInterface>(), boot->GetComponent<AdsInterface>(), houseAds);
        // Words left from an earlier launch would otherwise mix with this one's.
        heard.clear();
        AdEvents::AdStartedShow.Add(this, [this] { heard.emplace_back("started"); });
        AdEvents::AdShown.Add(this, [this] { heard.emplace_back("shown"); });
        AdEvents::AdFailedShow.Add(this, [this] { heard.emplace_back("failed"); });
    }

    /// What a fixture adds below the ads manager, such as a source of house adverts.
    virtual void BeforeAds() {}

    void AskForVideo() {
        ads->ShowRewardAdAd("bribe", {this, [this](VideoResult result) { heard.emplace_back(EnumName(result)); }});
    }

    // The word done means that the caller may go on, and it comes after a refusal too.
    void AskForInterstitial(const std::string& location = "here") {
        ads->TryToShowInterstitial(location, {this, [this] { heard.emplace_back("done"); }});
    }

    AdMediation::Notices& Service(AdFormat format) { return phone.adMediation.NoticesOf(format); }

    void Load(AdFormat format) {
        // Marked ready before the notice goes out, so that a listener which asks at once finds the
        // advert.
        phone.adMediation.ready.insert(format);
        Service(format).loaded.Raise(
            {.adFormat = format == AdFormat::REWARDED ? "REWARDED" : "INTER", .revenue = 0.25});
    }

    void Wait(float seconds) { bench->world.StepSeconds(seconds); }
    // Empties the list, so two readings in a row do not report the same word twice.
    std::string TakeHeard() { return fmt::format("{}", fmt::join(std::exchange(heard, {}), " ")); }
    std::vector<std::string> TakeCalls() { return std::exchange(phone.adMediation.calls, {}); }

    FakePlatform phone;
    std::shared_ptr<GameSettings> settings = std::make_shared<GameSettings>();
    std::optional<LocalAdNetwork> network;
    // Declared after phone and network, so it is destroyed before them.
    std::optional<TestServices> bench;
    Ref<HouseAds> houseAds;
    Ref<AdsManager> ads;
    std::vector<std::string> heard;
};

} // namespace pw

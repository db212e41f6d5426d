#pragma once

#include "ads/AdsFixture.h"
#include "ads/xpromo/XPromoManager.h"
#include "backend/BackendServices.h"
#include "desktop/network/CurlClient.h"
#include "support/backend/TestBackend.h"

namespace pw {

/// The ad systems with house adverts from the test back-end, over real HTTPS. The provider is the fake service.
struct HouseAdsFixture : AdsFixture {
    HouseAdsFixture();
    ~HouseAdsFixture() override;

    void BeforeAds() override;
    /// Signs in, switches house adverts on, and lets the campaigns arrive.
    void LaunchWithHouseAds(bool enabled = true);
    void UpdateSettings();
    /// Launches with a provider's interstitial worth 0.01 loaded, and asks for an interstitial.
    void LaunchAndAskForInterstitial();
    /// Lets the network and the world run, without counting the time that the network takes.
    void Run(float seconds = 1);
    void RunUntil(const std::function<bool()>& condition);

    /// A campaign as the back-end writes it, of a creative whose hits the test gives.
    static std::string Campaign(const std::string& id, const std::string& creative, const std::string& type, float bid,
                                float probability = 0, int index = 0);
    static std::string Creative(const std::string& id, const std::string& adType, const std::string& stages);
    static std::string ImageStage(const std::string& url, const std::string& timers = "[]");
    void Serve(const std::string& creatives, const std::string& ordered, const std::string& weighted = "[]",
               float currentLtv = 0);
    void LoadProvider(AdFormat format, double revenue);

    XPromoManager& Manager() const { return *house; }

    TestBackend backend;
    CurlClient http;
    std::optional<BackendServices> server;
    std::unique_ptr<XPromoManager> house;
};

} // namespace pw

/*
 * Starts the ad systems against a local test back-end and moves the network and the world forward
 * together, so that tests don't depend on how fast answers come. Each launch rebuilds the server
 * and the manager through BeforeAds, waits for the sign-in, then raises the settings event and
 * runs a second of frames for campaigns and media. The static helpers write the JSON that Serve
 * hands to the back-end, without escaping their arguments.
 */
#include "ads/xpromo/HouseAdsFixture.h"

#include "ads/crosspromotion/CrossPromotionManager.h"
#include "backend/ServerInterface.h"
#include "backend/http/HttpRequest.h"
#include "engine/scene/Time.h"
#include "settings/GameSettingsEvents.h"

#include <fmt/format.h>
#include <thread>

namespace pw {
namespace {

// True for a request that has its status but is still in the queue. A call that no longer exists
// counts as finished.
bool IsBeingDecoded(const RequestQueue::Item& item) {
    const auto call = item->call.lock();
    return call && call->GetResponse().Status() != 0;
}

} // namespace

// `http` reads the certificate file from `backend`, so `backend` must stay declared before it.
HouseAdsFixture::HouseAdsFixture()
    : http({.caFile = backend.GetDeployment().caFile, .stallTimeout = std::chrono::seconds(3)}) {
    backend.SetSettings("{}");
    const Deployment served = backend.GetDeployment();
    phone.deployment.liveUrl = served.liveUrl;
    phone.deployment.testUrl = served.testUrl;
    phone.deployment.contentUrl = served.contentUrl;
    phone.deployment.analyticsUrl = served.analyticsUrl;
    phone.deployment.caFile = served.caFile;
    phone.UseHttpClient(http);
}

HouseAdsFixture::~HouseAdsFixture() {
    // The manager was built on a reference to the server, so it goes first, here and in BeforeAds.
    house.reset();
    server.reset();
}

void HouseAdsFixture::BeforeAds() {
    house.reset();
    server.reset();
    const Ref<SceneObject> boot = bench->world.Build(R"({"ServerInterface": {}})");
    XPromoManager::RegisterDocuments();
    CrossPromotionManager::RegisterDocuments();
    server.emplace(boot->GetComponent<ServerInterface>());
    house = std::make_unique<XPromoManager>(*server);
    // A plain pointer that owns nothing. It must be set at each launch, as the manager it pointed
    // to before is destroyed above.
    houseAds = house.get();
}

void HouseAdsFixture::LaunchWithHouseAds(bool enabled) {
    settings->xPromoSettings.Ensure().enableXPromo = enabled;
    LaunchOnFakeService();
    Ruzevore::InitialiseAdsRuzevore(*ads);
    RunUntil([&] { return server->GetHasAuthPlayer(); });
    UpdateSettings();
    Run();
}

void HouseAdsFixture::LaunchAndAskForInterstitial() {
    LaunchWithHouseAds();
    LoadProvider(AdFormat::INTERSTITIAL, 0.01);
    AskForInterstitial();
    // One step is enough to begin the show, as the media arrived during the launch.
    bench->world.Step();
}

void HouseAdsFixture::UpdateSettings() {
    GameSettingsEvents::SendGameSettingsUpdatedEvent();
}

void HouseAdsFixture::Run(float seconds) {
    // Rounded, so that the 1.0f / TICKS_PER_SECOND from RunUntil makes one frame even if the
    // product falls just below 1.
    for (int frame = 0; frame < RoundToInt(seconds * Time::TICKS_PER_SECOND); ++frame) {
        http.WaitUntilIdle(std::chrono::minutes(1));
        bench->world.Step();
        // Adds steps beyond those asked for, so the world may move on by more than `seconds`.
        while (std::ranges::any_of(server->GetServer().GetRequestQueue().Items(), IsBeingDecoded)) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            bench->world.Step();
        }
    }
}

void HouseAdsFixture::RunUntil(const std::function<bool()>& condition) {
    for (int frame = 0; frame < 600 && !condition(); ++frame) {
        Run(1.0f / Time::TICKS_PER_SECOND);
    }
    // Gives up after 600 rounds. A failed ASSERT leaves just this helper, and the calling test
    // goes on.
    ASSERT_TRUE(condition());
}

std::string HouseAdsFixture::Campaign(const std::string& id, const std::string& creative, const std::string& type,
                                      float bid, float probability, int index) {
    // Campaigns with the same `id` form one group. The `min_ltv` of 0 sets no bar, so a test of
    // that bar writes its own document.
    return fmt::format(R"({{"xpromo_campaign_id": "{}", "xpromo_creative_id": "{}", "campaign_type": "{}",
        "max_bid": {}, "probability": {}, "xpromo_campaign_impression_index": {}, "min_ltv": 0,
        "click_url": "https://store.example/{}", "tenjin_campaign_name": "name-{}"}})",
                       id, creative, type, bid, probability, index, id, id);
}

std::string HouseAdsFixture::Creative(const std::string& id, const std::string& adType, const std::string& stages) {
    return fmt::format(R"({{"object_id": "{}", "object_type": "xpromo_creative", "name": "creative-{}",
        "ad_type": "{}", "target_game_id": "game-{}", "orientation": "portrait", "stages": {}}})",
                       id, id, adType, id, stages);
}

std::string HouseAdsFixture::ImageStage(const std::string& url, const std::string& timers) {
    return fmt::format(R"({{"url": "{}", "asset_type": "png", "timers": {}}})", url, timers);
}

void HouseAdsFixture::Serve(const std::string& creatives, const std::string& ordered, const std::string& weighted,
                            float currentLtv) {
    backend.SetDocuments("xpromo/query", creatives,
                         fmt::format(R"([{{"object_id": "summary", "object_type": "xpromo_struct",
                             "current_ltv": {}, "ordered_campaigns": {}, "weighted_campaigns": {}}}])",
                                     currentLtv, ordered, weighted));
}

void HouseAdsFixture::LoadProvider(AdFormat format, double revenue) {
    // Marked ready before the event, so a listener that asks at once finds the advert there.
    phone.adMediation.ready.insert(format);
    Service(format).loaded.Raise({.adFormat = format == AdFormat::REWARDED ? "REWARDED" : "INTER", .revenue = revenue});
}

} // namespace pw

/*
 * Plays the whole game with its bot against a local back-end that serves one house advert, and
 * checks that the advert is met, closed and counted, and that the level-complete screen can carry
 * an ambient one. The fixture's constructor stocks the back-end, and Launch writes a configuration
 * that points at it and starts a session. Both tests launch twice over the same data folder,
 * because the first launch only receives the settings and the second one plays by them. The
 * outcome is read from the session's results and from objects in the scene.
 */
#include "ads/crosspromotion/ui/CrossPromotionWidgets.h"
#include "core/Ruzevore.h"
#include "desktop/DesktopPlatform.h"
#include "desktop/adverts/LocalAdNetwork.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "playtest/Bot.h"
#include "support/ErrorWatch.h"
#include "support/InCountry.h"
#include "support/TempFolder.h"
#include "support/backend/TestBackend.h"

#include <gmock/gmock.h>

namespace pw {
namespace {

/// Interstitials at the end of a level, at once and every time, and house adverts on.
constexpr const char* SETTINGS = R"({
    "adPlacementProviderWaterfall": {"reward": ["MAX"], "interstitial": ["MAX"]},
    "adSettings": {"interstitialGlobalCoolDown": 0, "rewardAdInterstitialCooldown": 0,
                   "firstTimeInterstitialStartDelay": 0, "interstitialStartDelay": 0,
                   "interstitialLocationSettings": [{"location": "interstitial_before_end", "canShow": true}]},
    "xPromoSettings": {"enableXPromo": true}})";

/// One picture, whose close button comes after a second, bid far above anything the desktop's network pays.
constexpr const char* CREATIVES = R"([{"object_id": "c1", "object_type": "xpromo_creative", "name": "creative-c1",
    "ad_type": "int", "target_game_id": "game-c1", "orientation": "portrait",
    "stages": [{"url": "ads/poster.png", "asset_type": "png", "timers": [{"key": "close", "value": 1000}]}]}])";
// The campaign refers to the creative above by its id, c1, so the two strings must be changed
// together. Its bid of 5 stands against the 0.01 that the first test makes the desktop's network
// pay.
constexpr const char* SUMMARY = R"([{"object_id": "summary", "object_type": "xpromo_struct", "current_ltv": 0,
    "ordered_campaigns": [{"xpromo_campaign_id": "g1", "xpromo_creative_id": "c1", "campaign_type": "ml",
        "max_bid": 5, "probability": 0, "xpromo_campaign_impression_index": 0, "min_ltv": 0,
        "click_url": "https://store.example/g1", "tenjin_campaign_name": "name-g1"}],
    "weighted_campaigns": []}])";

/// The whole game and its bot, against a back-end that serves one house advert.
struct HouseAdvertsInGame : testing::Test, ErrorWatch {
    HouseAdvertsInGame() {
        backend.SetSettings(SETTINGS);
        backend.SetDocuments("xpromo/query", CREATIVES, SUMMARY);
        backend.SetFile("ads/poster.png", Texture(glm::ivec2(54, 96), Texture::Format::RGBA).EncodePng());
    }

    // May be called again within a test: the data folder is the same each time, so the next launch
    // finds what the last one saved.
    void Launch() {
        const Deployment server = backend.GetDeployment();
        // The format call reads doubled braces as literal ones, so the object's own braces are
        // doubled and the three single pairs are the places to fill.
        const auto config =
            folder.Write("config.json",
                         fmt::format(R"({{"liveUrl": "{}", "contentUrl": "{}", "caFile": "{}", "network": "online"}})",
                                     server.liveUrl, server.contentUrl, server.caFile));
        // The old session ends before the new one is built, so the two never use the data folder
        // at once.
        session.reset();
        session.emplace(LaunchOptions{.dataFolder = folder.Path() / "data", .configFile = config, .seed = 1});
        ASSERT_TRUE(session->StepUntil(&Bot::IsAtStartScreen));
    }

    // Answers false while there is no canvas or no such object, so it can be polled before either
    // exists.
    static bool IsShowingHouseAdvert() {
        const Ref<Canvas> canvas = Ruzevore::Core()->GetCanvas();
        const Ref<SceneObject> stage = canvas ? canvas->Object().Find("Image State GB") : nullptr;
        return stage && stage->IsActive();
    }

    // Members are destroyed in reverse order, so the session must stay last: it then ends while
    // its folder and the back-end are still there.
    const InCountry country{"en_US.UTF-8"};
    TestBackend backend;
    TempFolder folder;
    std::optional<Session> session;
};

TEST_F(HouseAdvertsInGame, TheBotMeetsAServedOneAtTheEndOfALevelClosesItAndPlaysOn) {
    Launch();
    session->Step(180); // the settings arrive, and count from the next launch
    Launch();
    // The desktop's network pays nothing by default, and an unknown price never loses to a bid.
    session->App().Desktop().Adverts().SetBehaviour({.revenue = 0.01});
    session->Step(180);
    // Checked before playing, so that a back-end which was never asked fails here and not later as
    // three levels without an advert.
    ASSERT_THAT(backend.Calls("xpromo/query"), testing::Not(testing::IsEmpty()));

    Bot bot(*session);
    // The limit of three levels ends the wait if the advert never comes.
    bot.PlayUntil([&] { return IsShowingHouseAdvert() || session->Results().Levels() >= 3; });
    ASSERT_TRUE(IsShowingHouseAdvert()) << "no house advert in three levels";
    // Taken while the advert is still up; closing it and playing one level more must raise the
    // count by exactly one.
    const int levels = session->Results().Levels();
    bot.PlayUntil([] { return !IsShowingHouseAdvert(); });
    bot.Play(1);
    EXPECT_EQ(session->Results().Levels(), levels + 1) << "and the game went on";
    const JsonTable report = session->Results().ToJson();
    EXPECT_GE(report["house_adverts"]["finished"].Or(0), 1);
    EXPECT_GE(report["house_controls"]["close"].Or(0), 1) << "it was closed with its own button";
}

TEST_F(HouseAdvertsInGame, TheLevelCompleteScreenCarriesAServedAmbientCrossPromotion) {
    // The advert is tied to its place by location_id, which must equal the object_id of the
    // location in the second document, here amb. Its picture is the poster that the fixture
    // already serves.
    backend.SetDocuments("cross-promotion", R"([{"object_id": "a1", "object_type": "cross_promotion_ad",
        "location_id": "amb", "name": "ad-a1", "video_url": "", "backup_image_url": "ads/poster.png",
        "actioned_url": "https://store.example/a1", "timer_ms": 1000}])",
                         R"([{"object_id": "amb", "object_type": "cross_promotion_location", "name": "Ambient",
        "show_ads": true, "mute": true, "daily_reset": false, "custom_settings": {}}])");
    Launch();
    session->Step(180);
    Launch();
    session->Step(180);

    Bot bot(*session);
    bot.PlayUntil([] { return Session::Showing("LevelCompleteScreen") != nullptr; });
    session->Step(2);
    const Ref<CrossPromotionAmbient> ambient =
        Session::Showing("LevelCompleteScreen")->GetComponentInChildren<CrossPromotionAmbient>();
    ASSERT_TRUE(ambient) << "no ambient advert on the level's results";
    // Its one picture shows for its time, and then the location has no more to show.
    EXPECT_TRUE(session->StepUntil([&] { return ambient->Object().Find("Visual")->IsActive(); }, 120));
    // One level more shows that the results screen can be left after it has carried the advert.
    bot.Play(1);
}

} // namespace
} // namespace pw

/*
 * Drives a house interstitial from the slot decision to its end, and watches the canvas, the
 * provider's calls and the order of the callbacks in `heard`. A test first serves a creative with
 * its stages, then launches through the fixture, which loads a provider advert worth 0.01 and
 * steps the world once so that the show begins. From there the world's time runs the timers, and
 * the stage's object on the canvas tells whether the advert is still up. The video tests at the
 * end repeat this with a real decoder. Served documents must be in place before the launch that
 * reads them.
 */
#include "ads/xpromo/HouseAdsFixture.h"
#include "ads/xpromo/XPromoEvents.h"
#include "ads/xpromo/controls/BaseTimerCount.h"
#include "ads/xpromo/display/XPromoVideoState.h"
#include "base/Files.h"
#include "desktop/video/FfmpegVideos.h"
#include "engine/input/Display.h"
#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/controls/Button.h"
#include "engine/video/VideoPlayer.h"

#include <gmock/gmock.h>

namespace pw {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;
using AdType = XPromoManager::AdType;

struct HouseAdStagesTest : HouseAdsFixture {
    HouseAdStagesTest() {
        // A real picture, since the stages decode what was downloaded; a made-up body would fail
        // the show.
        backend.SetFile("ads/a.png", Texture(glm::ivec2(8, 4), Texture::Format::RGBA).EncodePng());
        backend.SetFile("ads/broken.png", "\x89PNG but not really");
    }

    // The default bid of 0.02 beats the 0.01 that LaunchAndAskForInterstitial loads for the
    // provider. `stages` goes into the document as it is, so it must be a whole JSON array,
    // brackets included.
    void ServeInterstitial(const std::string& stages, float bid = 0.02f) {
        Serve("[" + Creative("c1", "int", stages) + "]", "[" + Campaign("g1", "c1", "ml", bid) + "]");
    }

    // Looked up afresh on each call, so an empty result means that no image stage is up now, or
    // that there is no canvas. Don't keep the result across steps that may end the advert.
    Ref<SceneObject> Screen() const {
        const Ref<Canvas> canvas = Ruzevore::Core()->GetCanvas();
        return canvas ? canvas->Object().Find("Image State GB") : nullptr;
    }

    std::vector<std::string> Touches() const { return bench->sent->Texts("ad_touches", "app_ad_data"); }
};

// With the house bid at 0.02, a provider's 0.01 loses: the stage appears and the provider gets no
// call. A provider's 0.03 wins: no stage appears and one call is made.
TEST_F(HouseAdStagesTest, TheSlotGoesToTheHouseAdvertOnlyWhenItOutbidsTheProvider) {
    ServeInterstitial("[" + ImageStage("ads/a.png", R"([{"key": "close", "value": 1000}])") + "]");
    for (const auto& [revenue, house] : {std::pair{0.01, true}, {0.03, false}}) {
        LaunchWithHouseAds();
        LoadProvider(AdFormat::INTERSTITIAL, revenue);
        ASSERT_TRUE(Manager().IsAdAvailable(AdFormat::INTERSTITIAL));
        // Empties the calls left by the launch and the load, so that the count below is of the
        // show alone.
        TakeCalls();
        AskForInterstitial();
        bench->world.Step();
        EXPECT_EQ(static_cast<bool>(Screen()), house) << revenue;
        EXPECT_EQ(TakeCalls().size(), house ? 0u : 1u) << "the provider shows its own";
    }
}

TEST_F(HouseAdStagesTest, AnImageWithADurationEndsByItselfAndReportsWhereItWasPressed) {
    ServeInterstitial("[" + ImageStage("ads/a.png", R"([{"key": "duration", "value": 3000},
                                                        {"key": "skip", "value": 999}])") +
                      "]");
    LaunchAndAskForInterstitial();
    ASSERT_TRUE(Screen());
    // Hidden objects are searched too, so a counter that merely waits out of sight would also be
    // found.
    EXPECT_FALSE(Screen()->GetComponentInChildren<SkipCounterController>(Inactive::INCLUDE)) << "999 ms is no skip";
    bench->world.Tap({0, Display::Height() - 1});
    // 2.9 s is just short of the 3000 ms duration, and the further 0.2 s passes it. The two checks
    // hold the end between those moments.
    Wait(2.9f);
    EXPECT_TRUE(Screen());
    EXPECT_THAT(heard, ElementsAre("started"));
    Wait(0.2f);
    EXPECT_FALSE(Screen());
    EXPECT_THAT(heard, ElementsAre("started", "done", "shown"));
    const std::string pressedFirstCell = "AQAA" + std::string(60, 'A') + "AAA=";
    EXPECT_THAT(Touches(), ElementsAre(pressedFirstCell));
}

// The callbacks still include "done" before "failed", so a caller that waits for the end of the
// advert is released even though nothing was shown.
TEST_F(HouseAdStagesTest, APictureThatDoesNotDecodeFailsTheShowAndTheGameGoesOn) {
    ServeInterstitial("[" + ImageStage("ads/broken.png", R"([{"key": "close", "value": 1000}])") + "]");
    LaunchAndAskForInterstitial();
    EXPECT_FALSE(Screen());
    EXPECT_THAT(heard, ElementsAre("started", "done", "failed"));
}

// The first of two stages counts 2000 ms: it still counts at 1.9 s and has stopped by 2.1 s. The
// second stage has no timers, so if the exit merely moved on to it, its screen would still be
// found.
TEST_F(HouseAdStagesTest, TheCloseButtonAppearsAfterItsCountAndEndsTheAdvert) {
    ServeInterstitial("[" + ImageStage("ads/a.png", R"([{"key": "close", "value": 2000}])") + "," +
                      ImageStage("ads/a.png") + "]");
    LaunchAndAskForInterstitial();
    const Ref<CloseCounterController> close = Screen()->GetComponentInChildren<CloseCounterController>();
    ASSERT_TRUE(close);
    Wait(1.9f);
    EXPECT_TRUE(close->IsCounting());
    Wait(0.2f);
    EXPECT_FALSE(close->IsCounting());
    const Ref<Button> button = close->Object().Find("Close")->GetComponent<Button>();
    ASSERT_TRUE(button->Object().IsActive()) << "the button shows when the count ends";
    // Invoked directly, so the test needs no screen position; the check for an active button comes
    // first because this call doesn't go through a tap.
    button->Actions().Invoke();
    bench->world.Step();
    EXPECT_FALSE(Screen()) << "an exit skips the stages that are left";
    EXPECT_THAT(heard, ElementsAre("started", "done", "shown"));
}

TEST_F(HouseAdStagesTest, SimulationCountsAndReportsTheShowWithNothingOnScreen) {
    // Set before the launch, as the launch changes just the enableXPromo switch in these settings.
    settings->xPromoSettings.Ensure().simulationMode = true;
    ServeInterstitial("[" + ImageStage("ads/a.png") + "]");
    LaunchWithHouseAds();
    LoadProvider(AdFormat::INTERSTITIAL, 0.01);
    TakeCalls();
    AskForInterstitial();
    bench->world.Step();
    EXPECT_FALSE(Screen());
    // The house bid of 0.02 would have won against 0.01, so the show is counted and reported once
    // although the provider fills the slot.
    EXPECT_EQ(Manager().GetImpressionsCount(), 1);
    EXPECT_THAT(bench->sent->Named("xpromo_impression"), SizeIs(1));
    EXPECT_THAT(TakeCalls(), ElementsAre(HasSubstr("show int"))) << "the slot still goes to the provider";
}

} // namespace pw

namespace pw {

// The first advert stays on screen while a second set of campaigns arrives. In that set the
// interstitial has no timers and the reward advert's picture can't be downloaded.
TEST_F(HouseAdStagesTest, AFailedDownloadOfAnotherTypeLeavesTheAdvertOnScreenToFinish) {
    ServeInterstitial("[" + ImageStage("ads/a.png", R"([{"key": "close", "value": 1000}])") + "]");
    LaunchAndAskForInterstitial();
    ASSERT_TRUE(Screen());

    Serve("[" + Creative("c1", "int", "[" + ImageStage("ads/a.png") + "]") + "," +
              Creative("r1", "rv", "[" + ImageStage("ads/gone.png") + "]") + "]",
          "[" + Campaign("g1", "c1", "ml", 0.02f) + "," + Campaign("g2", "r1", "ml", 0.02f) + "]");
    UpdateSettings();
    Run();
    EXPECT_THAT(Manager().Ads(AdType::REWARD), IsEmpty()) << "the video's download failed";
    Wait(1.1f);
    // The advert on screen still has the close counter from the first set, although the new
    // document for c1 has none.
    Screen()->GetComponentInChildren<CloseCounterController>()->OnClickExit();
    bench->world.Step();
    EXPECT_THAT(heard, ElementsAre("started", "done", "shown"));
}

TEST_F(HouseAdStagesTest, BannersGoBackToHowTheyWereAfterTheAdvert) {
    ServeInterstitial("[" + ImageStage("ads/a.png", R"([{"key": "duration", "value": 1000}])") + "]");
    // Both states are needed: with `true` alone, an ending that simply switched banners on would
    // pass.
    for (const bool before : {false, true}) {
        LaunchWithHouseAds();
        // Has to come between the launch and the ask, which is why LaunchAndAskForInterstitial
        // isn't used here.
        Ruzevore::Ads()->SetBannerAdsEnabled(before);
        LoadProvider(AdFormat::INTERSTITIAL, 0.01);
        AskForInterstitial();
        bench->world.Step();
        ASSERT_TRUE(Screen()) << before;
        EXPECT_FALSE(Ruzevore::Ads()->AreBannerAdsEnabled());
        Wait(1.1f);
        EXPECT_FALSE(Screen());
        EXPECT_EQ(Ruzevore::Ads()->AreBannerAdsEnabled(), before);
    }
}

} // namespace pw

namespace pw {

/// With the real decoder, over the cache folder of the phone.
struct HouseAdVideoTest : HouseAdStagesTest {
    // The members below are already built when this body runs. If the clip can't be read, an empty
    // file is served instead, and substr(0, 600) of an empty string is still valid.
    HouseAdVideoTest() {
        std::filesystem::create_directories(cache);
        phone.UseVideos(videos);
        const auto clip = Files::Read(Resources::PackagedFolder() / "../tests/fuzz/inputs/video/clip.mp4");
        backend.SetFile("ads/clip.mp4", clip.value_or(""));
        // Just the first 600 bytes of the clip, so the download itself succeeds and the failure
        // comes when the video is opened.
        backend.SetFile("ads/damaged.mp4", clip.value_or("").substr(0, 600));
    }

    static std::string VideoStage(const std::string& url) {
        // Doubled braces come out as single ones. The fixed duration of 1000 ms is what the 1.1 s
        // wait relies on.
        return fmt::format(R"({{"url": "{}", "asset_type": "mp4", "timers": [{{"key": "duration", "value": 1000}}]}})",
                           url);
    }

    Ref<SceneObject> VideoScreen() const {
        const Ref<Canvas> canvas = Ruzevore::Core()->GetCanvas();
        return canvas ? canvas->Object().Find("Video State GB") : nullptr;
    }

    // Must stay above `videos`, whose initialiser reads it; members are built in the order of
    // their declaration.
    std::filesystem::path cache = phone.dataFolder.Path() / "cache";
    FfmpegVideos videos{cache};
};

TEST_F(HouseAdVideoTest, AVideoPlaysInALoopUntilItsDurationEnds) {
    // Checked first, so that a missing module is reported as such and not as a failed show.
    ASSERT_TRUE(std::filesystem::exists(FfmpegVideos::InstalledModule())) << "the video module was not built";
    ServeInterstitial("[" + VideoStage("ads/clip.mp4") + "]");
    LaunchAndAskForInterstitial();
    ASSERT_TRUE(VideoScreen());
    const Ref<VideoPlayer> player = VideoScreen()->GetComponentInChildren<VideoPlayer>();
    ASSERT_TRUE(player);
    EXPECT_TRUE(player->IsPlaying());
    // The looping player has no end of its own, so it is the stage's timer that ends the advert.
    EXPECT_TRUE(player->IsLooping());
    Wait(1.1f);
    EXPECT_FALSE(VideoScreen());
    EXPECT_THAT(heard, ElementsAre("started", "done", "shown"));
}

TEST_F(HouseAdVideoTest, ADamagedVideoFailsTheShowAndTheGameGoesOn) {
    ServeInterstitial("[" + VideoStage("ads/damaged.mp4") + "]");
    LaunchAndAskForInterstitial();
    EXPECT_FALSE(VideoScreen());
    EXPECT_THAT(heard, ElementsAre("started", "done", "failed"));
}

} // namespace pw

/*
 * Runs the cross-promotion manager, its video cache and its display against a test back-end, and
 * starts the game again where a rule spans several runs. A test sets two documents, one with
 * adverts and one with locations, calls Boot and then Run, during which the answer and the files
 * are fetched. Adverts are grouped under locations by location_id, while code looks a location up
 * by its name. State that must survive a restart passes through the saved buckets and the server's
 * cache, both of which Boot writes out first.
 */
#include "ads/crosspromotion/CrossPromotionDisplay.h"
#include "ads/crosspromotion/CrossPromotionManager.h"
#include "ads/crosspromotion/ui/CrossPromotionWidgets.h"
#include "ads/xpromo/HouseAdsFixture.h"
#include "base/Files.h"
#include "base/text/Strings.h"
#include "core/events/AdEvents.h"
#include "core/save/KitBuckets.h"
#include "core/utils/Encryption.h"
#include "desktop/video/FfmpegVideos.h"
#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/video/VideoPlayer.h"
#include "platform/Platform.h"
#include <cstring>

#include <gmock/gmock.h>

namespace pw {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

// The text goes through fmt, so literal braces are doubled. The id is used for the object, the
// name and the store link, and an empty video leaves the advert with its backup image.
std::string Ad(const std::string& id, const std::string& location, const std::string& video = "") {
    return fmt::format(R"({{"object_id": "{}", "object_type": "cross_promotion_ad", "location_id": "{}",
        "name": "ad-{}", "video_url": "{}", "backup_image_url": "ads/a.png", "actioned_url": "https://store.example/{}",
        "timer_ms": 1000}})",
                       id, location, id, video, id);
}

// The custom text is inserted as it is and so has to be a JSON object; dailyReset is formatted as
// the JSON words true or false.
std::string Location(const std::string& id, const std::string& name, const std::string& custom = "{}",
                     bool dailyReset = false) {
    return fmt::format(R"({{"object_id": "{}", "object_type": "cross_promotion_location", "name": "{}",
        "show_ads": true, "mute": true, "daily_reset": {}, "custom_settings": {}}})",
                       id, name, dailyReset, custom);
}

} // namespace

/// The cross-promotion services of one run, over the test back-end.
struct CrossPromotionTest : HouseAdsFixture {
    // Both files are served from the start. The clip is no real video, which is enough for a test
    // that compares its bytes.
    CrossPromotionTest() {
        backend.SetFile("ads/a.png", Texture(glm::ivec2(8, 4), Texture::Format::RGBA).EncodePng());
        backend.SetFile("clip.mp4", "not really a film");
    }

    void Boot() {
        // From the second call on this acts as a restart: what the last run learned is written out
        // before its objects go.
        if (manager) {
            Ruzevore::Core()->SaveBucketData();
            server->WriteOutCache();
        }
        // The display was given a plain pointer to the manager and goes first; both go before the
        // launch replaces the world.
        display.reset();
        manager.reset();
        LaunchOnFakeService();
        const Ref<SceneObject> boot = bench->world.Build(R"({"CrossPromotionInterface": {
            "prefabCrossPromotionAmbient": "Prefabs/XPromo/CrossPromotionAmbient",
            "prefabCrossPromotionInterstitial": "Prefabs/XPromo/CrossPromotionInterstitial"}})");
        manager = std::make_unique<CrossPromotionManager>();
        manager->Initialise();
        display = std::make_unique<CrossPromotionDisplay>();
        display->Initialise(boot->GetComponent<CrossPromotionInterface>(), manager.get());
        Ruzevore::InitialiseCrossPromotionRuzevore(*display);
    }

    Ref<CrossPromotionInterstitialPopup> PopUp() const {
        const Ref<Canvas> canvas = Ruzevore::Core()->GetCanvas();
        return canvas ? canvas->GetComponentInChildren<CrossPromotionInterstitialPopup>() : nullptr;
    }

    std::unique_ptr<CrossPromotionManager> manager;
    std::unique_ptr<CrossPromotionDisplay> display;
};

TEST_F(CrossPromotionTest, TheBootPopUpShowsOnTheThirdBootAndEveryOtherAfterItFromTheCachedAnswer) {
    // Here bootsBeforeFirst 2 passes over boots 1 and 2, and bootsBetween 1 passes over one boot
    // after each show: 3, 5, 7.
    backend.SetDocuments("cross-promotion", "[" + Ad("a1", "boot") + "," + Ad("a2", "inter") + "]",
                         "[" + Location("boot", "Boot", R"({"bootsBeforeFirst": 2, "bootsBetween": 1})") + "," +
                             Location("inter", "Interstitial") + "]");
    Boot();
    Run();
    ASSERT_TRUE(manager->GetLocationSettings("Boot")) << "the first run fetches the list";
    std::vector<int> shown;
    for (int boot = 1; boot <= 7; ++boot) {
        // No Run follows, so the list has to come from the cache. The launch before the loop did
        // not ask for the pop-up and takes no place in the count.
        Boot();
        ASSERT_TRUE(manager->GetLocationSettings("Boot")) << "the cached answer is there at once, boot " << boot;
        if (display->TryShowCrossPromotionBootInterstitial()) {
            shown.push_back(boot);
        }
        EXPECT_FALSE(display->TryShowCrossPromotionBootInterstitial()) << "it is decided once a run";
    }
    EXPECT_THAT(shown, ElementsAre(3, 5, 7));
}

TEST_F(CrossPromotionTest, ThePopUpPlaysTheInterstitialLocationAndItsCloseButtonCountsDown) {
    backend.SetDocuments("cross-promotion", "[" + Ad("a1", "boot") + "," + Ad("a2", "inter") + "]",
                         "[" + Location("boot", "Boot") + "," +
                             Location("inter", "Interstitial", R"({"delayBeforeClose": 3000})") + "]");
    Boot();
    Run();
    std::vector<std::string> shownAt;
    AdEvents::CrossPromotionAdShown.Add(this, [&](const std::string& location) { shownAt.push_back(location); });
    // The Boot location decides whether to show, with no boot limits set here, while the advert
    // comes from the Interstitial location, as shownAt confirms.
    ASSERT_TRUE(display->TryShowCrossPromotionBootInterstitial());
    bench->world.Step();
    ASSERT_TRUE(PopUp());
    // The setting delayBeforeClose is in milliseconds and the button's timer in seconds, so 3000
    // gives 3, and half of it is left after 1.5 s.
    EXPECT_NEAR(PopUp()->CloseButtonTimer(), 3, 0.05f);
    Run(1.5f);
    ASSERT_TRUE(PopUp());
    EXPECT_NEAR(PopUp()->CloseButtonTimer(), 1.5f, 0.05f);
    EXPECT_TRUE(PopUp()->GetComponent<CrossPromotion>()->IsShowingImage());
    PopUp()->OnClosePressed();
    Run(1);
    EXPECT_FALSE(PopUp());
    EXPECT_THAT(shownAt, ElementsAre("Interstitial"));
}

TEST_F(CrossPromotionTest, AVideoIsKeptUnderTheHashOfItsAddressWithTheExtensionOfItsFile) {
    Boot();
    const std::string issued = "http://127.0.0.1:8080/clip.mp4?v=1.2";
    // The query is left out, although its 1.2 also contains a dot.
    EXPECT_EQ(CrossPromotionCache::ExtensionOf(issued), "mp4");
    // The hash covers the whole address with its query, so a new v value leads to a new file.
    EXPECT_EQ(CrossPromotionCache::ComposeVideoPath(issued, "mp4").filename().string(),
              "crossPromoCachedVideo" + Strings::ToUpper(Encryption::CalculateMD5Hash(issued)) + ".mp4");
    using namespace std::string_view_literals;
    // The sv suffix keeps the length of the literal; as a plain C string the second address would
    // end at its zero byte and look like a valid mp4.
    for (const std::string_view refused : {"http://a/b.m\\p4"sv, "http://a/b.mp4\0x"sv, "http://a/b.%2f"sv}) {
        EXPECT_FALSE(CrossPromotionCache::ExtensionOf(refused)) << refused;
    }

    const std::string served = phone.deployment.contentUrl + "clip.mp4?v=1.2";
    // The second advert points to a local file, which must not enter the cache by way of the list;
    // the direct call further down tries the same.
    backend.SetDocuments("cross-promotion",
                         "[" + Ad("a1", "amb", served) + "," + Ad("a2", "amb", "file:///etc/passwd") + "]",
                         "[" + Location("amb", "Ambient") + "]");
    Boot();
    Run();
    CrossPromotionCache& cache = manager->Cache();
    ASSERT_THAT(cache.KnownUrls(), SizeIs(1));
    EXPECT_EQ(cache.KnownUrls()[0].format, "mp4");
    EXPECT_EQ(Files::Read(*cache.GetCachedVideo(served)), "not really a film");
    cache.CacheVideo("file:///etc/passwd");
    Run();
    EXPECT_THAT(cache.KnownUrls(), SizeIs(1)) << "only http and https are fetched";
}

TEST_F(CrossPromotionTest, TheListFileReadsBackAndADamagedOneReadsAsEmpty) {
    const std::vector<CPCacheData> list{{"https://a/b.mp4", 7, "mp4"}, {"https://c/d", -1, ""}};
    const std::string bytes = CrossPromotionListFile::Encode(list);
    const auto decoded = CrossPromotionListFile::Decode(bytes);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->at(0).URL, "https://a/b.mp4");
    EXPECT_EQ(decoded->at(1).timeStamp, -1);
    // Damage is noticed at both ends: one byte too few or one too many makes the whole list
    // unreadable, not just its last entry.
    for (const std::string& damaged : {bytes.substr(0, bytes.size() - 1), bytes + "x",
                                       std::string("PWCPL1\xff\xff\xff\xff"), std::string("<graph/>")}) {
        EXPECT_FALSE(CrossPromotionListFile::Decode(damaged));
    }
    Boot();
    ASSERT_FALSE(Files::Write(Platform::Get().dataFolder / "crossPromoCachedList", bytes.substr(0, 20)));
    manager->Cache().LoadListFromDisk();
    EXPECT_THAT(manager->Cache().KnownUrls(), IsEmpty());
}

TEST_F(CrossPromotionTest, AHitWithoutItsLocationIsSkipped) {
    backend.SetDocuments("cross-promotion", "[" + Ad("a1", "nowhere") + "," + Ad("a2", "amb") + "]",
                         "[" + Location("amb", "Ambient") + "]");
    Boot();
    Run();
    ASSERT_TRUE(manager->GetLocationSettings("Ambient"));
    // Two adverts arrive, but a1 names a location that is not in the list.
    EXPECT_EQ(manager->GetLocationSettings("Ambient")->AdsCount(), 1);
}

TEST_F(CrossPromotionTest, ADailyLocationStartsOverOnANewDayOnly) {
    backend.SetDocuments("cross-promotion", "[" + Ad("a1", "amb") + "," + Ad("a2", "amb") + "]",
                         "[" + Location("amb", "Ambient", "{}", true) + "]");
    // The default of -1 tells an index that was never saved from a saved 0.
    const auto savedIndex = [] {
        return Ruzevore::Core()->GetInt(BucketCrossPromotion::CROSS_PROMOTION_LOC_INDEX, -1, "Ambient");
    };
    Boot();
    Run();
    manager->GetLocationSettings("Ambient")->BumpIndex();
    Boot();
    Run();
    EXPECT_EQ(savedIndex(), 1) << "the same day keeps the place";
    // A full day later the date has changed, so the location goes back to its first advert.
    phone.clock.Set(phone.clock.EpochMilliseconds() + 24 * 3600 * 1000);
    Boot();
    Run();
    EXPECT_EQ(savedIndex(), 0);
}

TEST_F(CrossPromotionTest, ThePlayerGetsItsSoundBackWhenAnAdvertFailsAsWellAsWhenItEnds) {
    Boot();
    const Ref<CrossPromotion> player = bench->world.Add<CrossPromotion>();
    for (const auto& end : {std::function<void()>([] { AdEvents::SendAdShownEvent("here"); }),
                            std::function<void()>([] { AdEvents::SendAdFailedShowEvent(); })}) {
        AdEvents::SendAdStartedShowEvent();
        EXPECT_TRUE(player->IsMuted());
        end();
        EXPECT_FALSE(player->IsMuted());
    }
}

} // namespace pw

namespace pw {

TEST_F(CrossPromotionTest, AnAmbientAdvertPlaysItsDownloadedVideoInItsPlace) {
    std::filesystem::create_directories(phone.dataFolder.Path() / "cache");
    FfmpegVideos videos{phone.dataFolder.Path() / "cache"};
    phone.UseVideos(videos);
    // Replaces the placeholder text with a real clip, since this test needs frames that can be
    // decoded. If the clip cannot be read, an empty file is served and the wait at the end fails.
    backend.SetFile("clip.mp4",
                    Files::Read(Resources::PackagedFolder() / "../tests/fuzz/inputs/video/clip.mp4").value_or(""));
    const std::string served = phone.deployment.contentUrl + "clip.mp4?v=1.2";
    backend.SetDocuments("cross-promotion", "[" + Ad("a1", "amb", served) + "]",
                         "[" + Location("amb", "Ambient") + "]");
    Boot();
    Run();
    const Ref<SceneObject> place = bench->world.Build(R"({"name": "Place"})", &Ruzevore::Core()->GetCanvas()->Object());
    ASSERT_TRUE(Ruzevore::CrossPromotion()->TryShowCrossPromotionAmbient(*place));
    bench->world.Step(2);
    // Inactive objects are searched too, so the player is found even if it is not active yet.
    const Ref<CrossPromotion> player = place->GetComponentInChildren<CrossPromotion>(Inactive::INCLUDE);
    ASSERT_TRUE(player);
    // The VideoPlayer may not exist yet during the first steps, so it is looked up anew each time.
    ASSERT_TRUE(bench->world.StepUntil(
        [&] { return player->GetComponent<VideoPlayer>() && player->GetComponent<VideoPlayer>()->IsPlaying(); }));
}

} // namespace pw

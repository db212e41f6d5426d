/*
 * Checks the image cache and the cache of downloaded files against a fake HTTP client. A request
 * waits in the client's list of calls until the test answers it, and steps of the world then carry
 * the answer to the callbacks. These append to one list of strings in order of arrival. That list
 * together with the number of calls tells apart what came from memory, from disk and from the
 * server.
 */
#include "base/Files.h"
#include "core/CoreServices.h"
#include "core/scene/BaseBehaviour.h"
#include "engine/render/Texture.h"
#include "support/TestWorld.h"

#include <gmock/gmock.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace pw {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct WebCacheTest : testing::Test, Tracked, WebResourcesManager::IDelegate {
    // The services are members and already exist when this body runs, so the address has to be
    // looked up later than their construction.
    WebCacheTest() { world.Phone().deployment.contentUrl = "https://content/"; }

    void GetWebResourceCacheFinished(const std::string& id, bool succeeded) override {
        heard.push_back(id + (succeeded ? " ok" : " failed"));
    }

    // Uses the same address and key every time, so repeated requests compete for one cache entry.
    // An image from disk is reported as "loaded" just like one from the server; the count of calls
    // makes the difference.
    void RequestImage(BaseBehaviour& owner, float timeout = WebImage::NO_TIMEOUT) {
        const auto succeed = [this](const WebImage::ServerImage& image) {
            // Keeps the texture alive between requests; resetting it is how a test empties the
            // memory cache.
            held = image.texture;
            heard.emplace_back(image.isCached ? "memory" : "loaded");
        };
        owner.ImageRequest("https://content/a.png",
                           {{this, succeed}, {this, [this](const std::string& error) { heard.push_back(error); }}},
                           "key", timeout);
    }

    // Needs at least one call to have been made, since it answers the newest. The frames let the
    // answer reach its listeners.
    void AnswerLast(int status, std::string body) {
        http.Answer(http.calls.size() - 1, status, std::move(body));
        world.Step(3);
    }

    TestWorld world;
    // Refers into the world, which therefore has to be declared first.
    FakeHttpClient& http = world.Phone().http;
    CoreServices services{{}};
    WebResourcesManager& resources = services.webResourcesManager;
    const std::string png = Texture({2, 2}, Texture::Format::RGBA).EncodePng();
    std::shared_ptr<Texture> held;
    std::vector<std::string> heard;
};

TEST_F(WebCacheTest, AnImageComesFromMemoryThenFromDiskThenFromTheServerAgain) {
    const auto owner = world.Add<BaseBehaviour>();
    RequestImage(*owner);
    AnswerLast(200, png);
    RequestImage(*owner);
    held.reset();
    RequestImage(*owner);
    EXPECT_THAT(heard, ElementsAre("loaded", "memory", "loaded"));
    // The third request had no texture in memory and made no second call, so it was served from
    // disk.
    EXPECT_EQ(http.calls.size(), 1);

    held.reset();
    // The file is named after a hash of the address, not after the key given with the request.
    const auto file =
        Platform::Get().cacheFolder / ("CACHE" + std::to_string(WebImage::GetHashCodeInt64("https://content/a.png")));
    // Two hours of age make the file too old to use. The texture was released first, as memory
    // would otherwise answer.
    last_write_time(file, last_write_time(file) - std::chrono::hours(2));
    RequestImage(*owner);
    EXPECT_EQ(http.calls.size(), 2);
}

TEST_F(WebCacheTest, BadBytesAndSlowServersFailAndAreNotCached) {
    const auto owner = world.Add<BaseBehaviour>();
    RequestImage(*owner);
    AnswerLast(200, "<html>");
    RequestImage(*owner, 0.5f);
    world.StepSeconds(1);
    // Had the bad bytes been cached, the second request would fail with "not an image" again. It
    // went to the server instead and ran out of time.
    EXPECT_THAT(heard, ElementsAre("not an image", "timeout"));
}

TEST_F(WebCacheTest, ADestroyedOwnerHearsNothing) {
    // Covers the failing and the succeeding path. The callbacks belong to the fixture, which is
    // still alive, so the silence comes from the destroyed owner.
    for (const int status : {404, 200}) {
        const auto owner = world.Add<BaseBehaviour>();
        RequestImage(*owner);
        owner->Object().DestroyImmediate();
        AnswerLast(status, png);
    }
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(WebCacheTest, AResourceIsDownloadedOnceAndRememberedWhileItsFileLasts) {
    resources.CacheResource("ads/film.mp4", "first", this);
    // Joins the download in progress: one call is made, and both ids are told of its result.
    resources.CacheResource("ads/film.mp4", "second", this);
    ASSERT_EQ(http.calls.size(), 1);
    EXPECT_EQ(http.calls[0]->request.url, "https://content/ads/film.mp4");
    AnswerLast(200, "frames");
    resources.CacheResource("missing.png", "third", this);
    AnswerLast(404, "");
    EXPECT_THAT(heard, ElementsAre("first ok", "second ok", "third failed"));

    // A fresh manager knows just what the first one left on disk, as after a restart of the game.
    WebResourcesManager nextRun;
    nextRun.Initialise();
    const std::filesystem::path file = nextRun.GetCachedResource("ads/film.mp4").value();
    EXPECT_EQ(file.extension(), ".mp4");
    EXPECT_EQ(Files::Read(file), "frames");
    nextRun.DeleteFromDisk("ads/film.mp4");
    EXPECT_FALSE(nextRun.IsResourceCached("ads/film.mp4", false));
}

TEST_F(WebCacheTest, NeitherAUrlNorTheListCanChooseWhereAFileGoes) {
    // Appended to a file name as it stands, this format would climb out of the cache folder. In
    // the address below, the text after the last dot contains a slash, which is no extension
    // either.
    world.Phone().dataFolder.Write("WebResourcesCachedList", R"({"listed": {"format": "/../../preferences.json"}})");
    resources.LoadListFromDisk();
    resources.CacheResource("a.b/c?d", "id", this);
    AnswerLast(200, "bytes");
    for (const char* url : {"listed", "a.b/c?d"}) {
        const std::filesystem::path file = resources.GetResourcePath(url).value();
        EXPECT_EQ(file.parent_path(), Platform::Get().cacheFolder / "WebResourcesCachedData");
        EXPECT_FALSE(file.has_extension());
    }
}

} // namespace

} // namespace pw

#pragma once

#include "platform/Deployment.h"
#include "platform/MessageRelay.h"
#include "platform/Platform.h"
#include "platform/SimulatedClock.h"
#include "platform/WebView.h"
#include "support/FakeAdMediation.h"
#include "support/FakeServices.h"
#include "support/FakeVideos.h"
#include "support/TempFolder.h"

#include <optional>

namespace pw {

/// A phone for tests. It outlives the worlds that run on it, so what one run saves is there for the next.
class FakePlatform {
public:
    /// Tuesday 14 November 2023, 22:13:20 UTC.
    static constexpr std::int64_t START_TIME = 1'700'000'000'000;

    /// Begins a run: drops what the stores have not saved, and installs itself. Call it before each new world.
    void Launch();
    /// What the application does ahead of each tick of the world.
    void Tick();
    /// From the next launch on, calls go to this client and not to `http`.
    void UseHttpClient(HttpClient& client) { m_httpClient = &client; }
    /// Likewise in place of `adMediation`.
    void UseAdMediation(AdMediation& mediation) { m_adMediation = &mediation; }
    /// Likewise in place of `videos`.
    void UseVideos(VideoDecoders& decoders) { m_videos = &decoders; }
    /// Likewise in place of `webViews`, which has no web view.
    void UseWebViews(WebViewFactory& factory) { m_webViews = &factory; }

    Deployment deployment;
    TempFolder dataFolder;
    SimulatedClock clock{START_TIME};
    FakeStore preferences;
    FakeStore protectedStore;
    FakeHttpClient http;
    FakeReachability reachability;
    FakeDevice device;
    MessageRelay relay;
    FakeUrlOpener urlOpener;
    FakeVibrator vibrator;
    FakeNotifications notifications;
    FakeAttribution attribution;
    FakeCrashReporter crashReporter;
    FakeUsageReports usageReports;
    FakeSocialNetwork socialNetwork;
    FakeAdMediation adMediation;
    FakeVideos videos;
    MissingWebViewFactory webViews{"a test has no web view"};

private:
    HttpClient* m_httpClient = &http;
    AdMediation* m_adMediation = &adMediation;
    VideoDecoders* m_videos = &videos;
    WebViewFactory* m_webViews = &webViews;
    std::optional<Platform> m_platform;
};

} // namespace pw

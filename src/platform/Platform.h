#pragma once

#include <filesystem>

namespace pw {

class AdMediation;
class Attribution;
class Clock;
class CrashReporter;
class Device;
class HttpClient;
class KeyValueStore;
class MessageRelay;
class Notifications;
class Reachability;
class SocialNetwork;
class UrlOpener;
class UsageReports;
class Vibrator;
class VideoDecoders;
class WebViewFactory;
struct Deployment;

/// Everything that the device supplies, in one place. Include the header of each service that you use.
struct Platform {
    /// Throws when none is installed.
    static Platform& Get();
    /// Makes this the platform until the statics are cleared. It must outlive them.
    void Install();
    /// Once a frame, ahead of the world's tick: hands over what has finished in the background.
    void Poll();

    const Deployment& deployment;
    /// Lasts until the game is uninstalled.
    std::filesystem::path dataFolder;
    /// May be emptied between runs.
    std::filesystem::path cacheFolder;

    Clock& clock;
    KeyValueStore& preferences;
    /// For secrets only.
    KeyValueStore& protectedStore;
    HttpClient& http;
    Reachability& reachability;
    Device& device;
    MessageRelay& relay;
    UrlOpener& urlOpener;
    Vibrator& vibrator;
    Notifications& notifications;
    Attribution& attribution;
    CrashReporter& crashReporter;
    UsageReports& usageReports;
    SocialNetwork& socialNetwork;
    AdMediation& adMediation;
    /// Loads what it needs on the first video, so that a run without one pays nothing for it.
    VideoDecoders& videos;
    WebViewFactory& webViews;

    /// Set for a simulated run, which must not depend on how fast a worker thread happens to be.
    bool framesWaitForWorkers = false;
};

} // namespace pw

/*
 * Holds the desktop services as plain members, so that they live and die with one object. Services
 * gives them as the general Platform, while the other accessors give the concrete desktop types
 * with their additional controls, such as the behaviour of the adverts. Declaration order matters,
 * since members are constructed in that order and destroyed in reverse.
 */
#pragma once

#include "desktop/adverts/LocalAdNetwork.h"
#include "desktop/network/CurlClient.h"
#include "desktop/network/NetworkWatch.h"
#include "desktop/storage/DataFolder.h"
#include "desktop/storage/LogFile.h"
#include "desktop/storage/StoreFile.h"
#include "desktop/system/LinuxDevice.h"
#include "desktop/system/LoggedServices.h"
#include "desktop/system/XdgUrlOpener.h"
#include "desktop/video/FfmpegVideos.h"
#include "desktop/web/HelperWebView.h"
#include "platform/Clock.h"
#include "platform/Deployment.h"
#include "platform/MessageRelay.h"
#include "platform/Platform.h"

namespace pw {

/// Owns the Linux form of every service but the window, for one run on one data folder.
class DesktopPlatform {
public:
    /// Throws when another copy of the game has the folder.
    DesktopPlatform(const std::filesystem::path& dataFolder, Deployment deployment, Clock& clock);

    Platform& Services() { return m_services; }
    CurlClient& Http() { return m_http; }
    NetworkWatch& Network() { return m_network; }
    LinuxDevice& Computer() { return m_device; }
    XdgUrlOpener& Links() { return m_urlOpener; }
    LocalAdNetwork& Adverts() { return m_adverts; }
    FfmpegVideos& Videos() { return m_videos; }
    HelperWebViewFactory& WebViews() { return m_webViews; }
    void SaveStores();

private:
    Deployment m_deployment;
    // Stands before the log and the stores, which take their paths from it, and so also outlives
    // them.
    DataFolder m_folder;
    LogFile m_log;
    StoreFile m_preferences;
    StoreFile m_protectedStore;
    CurlClient m_http;
    NetworkWatch m_network;
    LinuxDevice m_device;
    MessageRelay m_relay;
    XdgUrlOpener m_urlOpener;
    LoggedVibrator m_vibrator;
    LoggedNotifications m_notifications;
    LoggedAttribution m_attribution;
    LoggedCrashReporter m_crashReporter;
    LoggedUsageReports m_usageReports;
    LoggedSocialNetwork m_socialNetwork;
    // Keeps a reference to the device, which therefore has to be declared above it.
    LocalAdNetwork m_adverts{m_device};
    FfmpegVideos m_videos;
    HelperWebViewFactory m_webViews{{.helper = HelperWebViewFactory::DefaultHelper()}, m_urlOpener};
    // Last, because it is put together from the members above.
    Platform m_services;
};

} // namespace pw

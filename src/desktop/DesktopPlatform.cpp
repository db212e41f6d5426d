/*
 * Builds the desktop services in one constructor and gathers them into a single Platform. The
 * deployment and the data folder come first, because the log, the stores, the HTTP client and the
 * network watch are set up from them. SaveStores writes out both stores when called.
 */
#include "desktop/DesktopPlatform.h"

namespace pw {

// The members below read m_deployment, since the parameter has been moved from by then.
DesktopPlatform::DesktopPlatform(const std::filesystem::path& dataFolder, Deployment deployment, Clock& clock)
    : m_deployment(std::move(deployment)),
      m_folder(dataFolder),
      m_log(m_folder.Path() / "pathwarden.log"),
      m_preferences(m_folder.Path() / "preferences.json"),
      m_protectedStore(m_folder.Path() / "protected.json", {.isPrivate = true}, StoreFile::Backup::CURRENT),
      m_http({.caFile = m_deployment.caFile}),
      m_network(m_deployment.network),
      m_usageReports(clock.EpochMilliseconds()),
      m_videos(m_folder.Path() / "cache"),
      m_services{
          .deployment = m_deployment,
          .dataFolder = m_folder.Path(),
          .cacheFolder = m_folder.Path() / "cache",
          .clock = clock,
          .preferences = m_preferences,
          .protectedStore = m_protectedStore,
          .http = m_http,
          .reachability = m_network,
          .device = m_device,
          .relay = m_relay,
          .urlOpener = m_urlOpener,
          .vibrator = m_vibrator,
          .notifications = m_notifications,
          .attribution = m_attribution,
          .crashReporter = m_crashReporter,
          .usageReports = m_usageReports,
          .socialNetwork = m_socialNetwork,
          .adMediation = m_adverts,
          .videos = m_videos,
          .webViews = m_webViews,
      } {
    // Replaces the whole behaviour, so everything but the revenue is at its default: adverts fill,
    // show without error and are not skipped.
    m_adverts.SetBehaviour({.revenue = m_deployment.localAdRevenue});
}

void DesktopPlatform::SaveStores() {
    m_protectedStore.Save();
    m_preferences.Save();
}

} // namespace pw

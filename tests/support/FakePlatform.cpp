#include "support/FakePlatform.h"

namespace pw {

void FakePlatform::Launch() {
    // Before the first launch there is nothing to lose, and a test may have laid values out.
    if (m_platform) {
        preferences.Reload();
        protectedStore.Reload();
    }
    relay = {};
    device.waiting.clear();
    ++usageReports.sessionId;
    m_platform.emplace(deployment, dataFolder.Path(), dataFolder.Path() / "cache", clock, preferences, protectedStore,
                       *m_httpClient, reachability, device, relay, urlOpener, vibrator, notifications, attribution,
                       crashReporter, usageReports, socialNetwork, *m_adMediation, *m_videos, *m_webViews);
    m_platform->Install();
}

void FakePlatform::Tick() {
    clock.Tick();
    m_platform.value().Poll();
}

} // namespace pw

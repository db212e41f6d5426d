/*
 * Creates the AppsFlyer provider, initialises it at once and passes application pauses on to it. A
 * pause that comes before the provider exists is ignored.
 */
#include "analytics/attribution/AttributionManager.h"

#include "analytics/attribution/AppsFlyerProvider.h"

namespace pw {

void AttributionManager::CreateAttributionProvider() {
    m_providerBase = std::make_unique<AppsFlyerProvider>();
    m_providerBase->Initialise();
}

void AttributionManager::DoOnApplicationPause(bool pause) {
    if (m_providerBase) {
        m_providerBase->DoOnApplicationPause(pause);
    }
}

} // namespace pw

#pragma once

#include "analytics/attribution/ProviderBase.h"

#include <memory>

namespace pw {

/// Holds the run's provider of install attribution.
class AttributionManager {
public:
    void CreateAttributionProvider();
    void DoOnApplicationPause(bool pause);

private:
    std::unique_ptr<ProviderBase> m_providerBase;
};

} // namespace pw

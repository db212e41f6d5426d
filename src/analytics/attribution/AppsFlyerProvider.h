#pragma once

#include "analytics/attribution/ProviderBase.h"

namespace pw {

/// Runs the platform's attribution service for the first hours of an install, unless the player refuses consent. The
/// service is started at most once in a run, and a later consent does not undo a refusal.
class AppsFlyerProvider : public ProviderBase {
public:
    static constexpr int DISABLE_AFTER_HOURS_DEFAULT = 2500;

    void Initialise() override;

private:
    void Listen();
    void CheckGDPRState();
    void Start();
    void StopIfDeclined();

    bool m_userDeclined = false;
    bool m_appsFlyerStarted = false;
    bool m_appsFlyerStartCallbackCalled = false;
    bool m_isStopped = false;
};

} // namespace pw

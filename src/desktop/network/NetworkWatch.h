#pragma once

#include "platform/Deployment.h"
#include "platform/Reachability.h"

namespace pw {

/// Reachability as the deployment fixes it or, for "auto", by whether any interface but the loopback is running.
class NetworkWatch final : public Reachability {
public:
    explicit NetworkWatch(Deployment::Network mode) : m_mode(mode) {}

    bool IsReachable() const override;
    void SetMode(Deployment::Network mode) { m_mode = mode; }

private:
    Deployment::Network m_mode;
};

} // namespace pw

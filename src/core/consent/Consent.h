#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace pw {

/// One answer to a request for consent, as the device keeps it.
struct Consent {
    static Consent Load(const std::string& id);
    static bool IsStored(std::string_view id);

    /// Reaches the disk at once.
    void Store() const;
    void SendToServer() const;

    std::string id; // the version of the policy, or GDPRManager::DEVICE_CONSENT
    bool agreed = false;
    std::int64_t time = 0; // epoch milliseconds
};

} // namespace pw

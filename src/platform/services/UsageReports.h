#pragma once

#include "base/Callback.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace pw {

/// The device's own analytics service, which is separate from the game's event endpoint.
class UsageReports {
public:
    virtual ~UsageReports() = default;

    /// Switches usage, device and performance statistics on or off together; off also limits user tracking.
    virtual void SetTrackingAllowed(bool allowed) = 0;
    /// Answers with an empty text when the service is ready, else with what it lacks.
    virtual void CheckDependencies(Callback<const std::string&> answer) = 0;
    virtual void LogEvent(std::string_view name) = 0;
    /// Differs from launch to launch.
    virtual std::int64_t SessionId() const = 0;
};

} // namespace pw

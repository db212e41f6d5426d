#pragma once

#include <chrono>
#include <string_view>

namespace pw {

/// Reminders that the device shows while the game is not running.
class Notifications {
public:
    virtual ~Notifications() = default;

    /// Returns the id by which to cancel it.
    virtual int Schedule(std::chrono::seconds delay, std::string_view title, std::string_view text) = 0;
    virtual void Cancel(int id) = 0;
    virtual void CancelAll() = 0;
};

} // namespace pw

#pragma once

#include <chrono>
#include <cstdint>

namespace pw {

/// The calendar clock. The player can set it, so it may jump either way.
class Clock {
public:
    virtual ~Clock() = default;

    virtual std::int64_t EpochMilliseconds() const = 0;
    /// Local time less UTC.
    virtual std::chrono::seconds UtcOffset() const = 0;
};

} // namespace pw

/*
 * Answers from the system clock and the local time zone, asking afresh at each call.
 */
#pragma once

#include "platform/Clock.h"

#include <ctime>

namespace pw {

/// The computer's calendar clock.
class SystemClock final : public Clock {
public:
    std::int64_t EpochMilliseconds() const override {
        return floor<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch()).count();
    }

    std::chrono::seconds UtcOffset() const override {
        const std::time_t now = std::time(nullptr);
        std::tm local{};
        ::localtime_r(&now, &local);
        // Seconds east of UTC, daylight saving included: 3600 for UTC+1, negative to the west.
        return std::chrono::seconds(local.tm_gmtoff);
    }
};

} // namespace pw

#pragma once

#include "platform/Clock.h"

namespace pw {

/// A clock that moves only when it is told to.
class SimulatedClock final : public Clock {
public:
    explicit SimulatedClock(std::int64_t epochMilliseconds) { Set(epochMilliseconds); }

    std::int64_t EpochMilliseconds() const override { return floor<std::chrono::milliseconds>(m_now).count(); }
    std::chrono::seconds UtcOffset() const override { return m_utcOffset; }

    void Set(std::int64_t epochMilliseconds) { m_now = std::chrono::milliseconds(epochMilliseconds); }
    void Advance(std::chrono::milliseconds time) { m_now += time; }
    /// By exactly a sixtieth of a second.
    void Tick() { m_now += Unit(50); }
    void SetUtcOffset(std::chrono::seconds offset) { m_utcOffset = offset; }

private:
    /// Both a millisecond and a tick are a whole number of these.
    using Unit = std::chrono::duration<std::int64_t, std::ratio<1, 3000>>;

    Unit m_now{};
    std::chrono::seconds m_utcOffset{};
};

} // namespace pw

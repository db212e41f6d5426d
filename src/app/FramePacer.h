#pragma once

#include "engine/scene/Time.h"

#include <algorithm>
#include <chrono>

namespace pw {

/// Turns the time that has passed into ticks, sixty a second whatever the display's rate.
class FramePacer {
public:
    using Duration = std::chrono::duration<double>;

    static constexpr Duration TICK{1.0 / Time::TICKS_PER_SECOND};
    /// A machine that falls further behind than this plays in slow motion.
    static constexpr int MAX_TICKS_PER_PICTURE = 6;

    /// How many ticks to run before the next picture.
    int Advance(Duration elapsed) {
        m_owed = std::min(m_owed + elapsed, MAX_TICKS_PER_PICTURE * TICK);
        // Anything near one tick counts as one, or a 60 Hz display's jitter would give runs of none and two.
        const int ticks = m_owed < TICK / 2 ? 0 : std::max(1, static_cast<int>(m_owed / TICK + 0.25));
        m_owed -= ticks * TICK;
        return ticks;
    }

    Duration UntilNextTick() const { return TICK - m_owed; }

private:
    Duration m_owed{};
};

} // namespace pw

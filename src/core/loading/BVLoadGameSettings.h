#pragma once

#include "base/Event.h"
#include "engine/scene/Component.h"

#include <cstdint>
#include <optional>

namespace pw {

/// Holds the load gate until fresh settings arrive, or until it has waited long enough for them.
class BVLoadGameSettings : public Component {
public:
    static constexpr std::int64_t TIME_WAIT_MS_FIRST_BOOT = 2500;
    static constexpr std::int64_t TIME_WAIT_MS_OTHER_BOOT = 1000;

    static inline StaticEvent<> OnTimerRunOut;

    /// In epoch milliseconds; -1 until a wait has begun.
    static std::int64_t LoadingStartTime() { return s_loadingStartTime->value_or(-1); }

private:
    void OnStart() override;
    void OnUpdate() override;
    void HandleGameSettingsUpdated();

    static inline Static<std::optional<std::int64_t>> s_loadingStartTime;

    float m_timeRemaining = 0; // seconds
    bool m_isWaiting = false;
};

} // namespace pw

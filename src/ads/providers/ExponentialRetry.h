#pragma once

#include "base/Callback.h"

#include <algorithm>
#include <array>

namespace pw {

/// A retry timer whose wait grows with each start. Its owner steps it.
class ExponentialRetry {
public:
    explicit ExponentialRetry(Callback<> triggerCallback) : m_triggerCallback(std::move(triggerCallback)) {}

    void StartRetryTimer() {
        m_retryTimer = SEQUENCE.at(m_retryPow);
        m_retryPow = std::min(m_retryPow + 1, SEQUENCE.size() - 1);
    }

    void Step(float seconds) {
        if (m_retryTimer <= 0) {
            return;
        }
        m_retryTimer -= seconds;
        if (m_retryTimer <= 0) {
            m_triggerCallback();
        }
    }

    /// Goes back to the shortest wait.
    void ResetPow() { m_retryPow = 0; }

private:
    static constexpr std::array<float, 4> SEQUENCE{5, 15, 35, 60}; // seconds

    Callback<> m_triggerCallback;
    float m_retryTimer = 0;
    std::size_t m_retryPow = 0;
};

} // namespace pw

#pragma once

#include "engine/scene/Component.h"

namespace pw {

/// The hidden clock of a stage with a duration: at zero it ends the stage. It runs on unscaled time, since the stage
/// holds the game still.
class DurationTimer : public Component {
public:
    static void Describe(Fields<DurationTimer>& fields);

    void StartTimer();
    void SetTotalTime(int seconds) { m_fullTime = static_cast<float>(seconds); }
    void EnableTimer(bool enabled) { m_startTime = enabled; }
    float TimeRemaining() const { return m_timeRemaining; }

private:
    void OnUpdate() override;

    float m_timeRemaining = 0;
    bool m_startTime = false;
    float m_fullTime = 10;
};

} // namespace pw

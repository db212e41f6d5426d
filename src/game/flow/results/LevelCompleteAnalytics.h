#pragma once

#include "engine/scene/Component.h"

namespace pw {

/// Holds one analytics event open from the start of each level's play, for whoever completes it.
class LevelCompleteAnalytics : public Component {
public:
    static constexpr std::string_view EVENT_NAME = "generic_event_2";

    static void Describe(Fields<LevelCompleteAnalytics>& fields);

    /// Also notes how long the level took.
    void SetMoneyEarned(float moneyGained);
    /// Sends the event.
    void LevelComplete(const std::string& button);

private:
    void OnCreate() override;
    void OnGameStarted();

    double m_startTime = 0;
    int m_key = -1;
};

} // namespace pw

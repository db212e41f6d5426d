#pragma once

#include "core/analytics/KeyedEvent.h"
#include "engine/scene/Component.h"

namespace pw {

/// Reports each stage: how long it took, how many cars were scanned, and its verdict.
class LevelEndAnalytics : public Component {
public:
    static constexpr std::string_view EVENT_NAME = "stage_end";

    void Reset() { m_carsScanned = 0; }

private:
    void OnCreate() override;
    void OnGameStarted();
    void OnStageComplete();
    void Send(std::string_view outcome);

    KeyedEvent m_event{EVENT_NAME};
    int m_carsScanned = 0;
};

} // namespace pw

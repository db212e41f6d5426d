#pragma once

#include "core/analytics/KeyedEvent.h"
#include "engine/scene/Component.h"

namespace pw {

/// Reports a visit to the progress reward: the level at its start, and the progress and outcome at its end.
class ProgressRewardAnalytics : public Component {
public:
    static constexpr const char* EVENT_NAME = "generic_event_4";

    static void Describe(Fields<ProgressRewardAnalytics>& fields);

    void ProgressFinished(const std::string& result);

private:
    void OnStart() override;

    KeyedEvent m_event{EVENT_NAME};
};

} // namespace pw

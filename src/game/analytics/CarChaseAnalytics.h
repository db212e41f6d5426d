#pragma once

#include "core/analytics/KeyedEvent.h"
#include "engine/scene/Component.h"

namespace pw {

/// Reports each drive: how long it took, and whether the player crashed or skipped it.
class CarChaseAnalytics : public Component {
public:
    static constexpr std::string_view EVENT_NAME = "generic_event_0";

private:
    void OnCreate() override;
    void Begin();
    void Send();
    std::string_view Outcome() const;

    KeyedEvent m_event{EVENT_NAME};
    bool m_skipped = false;
    bool m_crashed = false;
};

} // namespace pw

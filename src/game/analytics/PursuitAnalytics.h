#pragma once

#include "core/analytics/KeyedEvent.h"
#include "engine/scene/Component.h"
#include "game/common/Enums.h"

namespace pw {

/// Reports each pursuit: how long it took, and whether the suspect was caught.
class PursuitAnalytics : public Component {
public:
    static constexpr std::string_view EVENT_NAME = "pursuit_end";

private:
    void OnCreate() override;
    void OnMinigameStarted(MinigameType type);
    void Send(bool caught);

    KeyedEvent m_event{EVENT_NAME};
    bool m_chaseInProgress = false;
};

} // namespace pw

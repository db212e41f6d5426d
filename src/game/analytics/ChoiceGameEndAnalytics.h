#pragma once

#include "core/analytics/KeyedEvent.h"
#include "engine/scene/Component.h"
#include "game/common/Stage.h"

namespace pw {

/// Reports each decision of a story stage: whether the taser was on offer and used, the outcome, and how long it took.
class ChoiceGameEndAnalytics : public Component {
public:
    static constexpr std::string_view EVENT_NAME = "choice_game_end";

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnStageStarted();
    void OnDecision(Stage::StagePassStates state);

    KeyedEvent m_event{EVENT_NAME};
};

} // namespace pw

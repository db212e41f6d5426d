#pragma once

#include "core/analytics/KeyedEvent.h"
#include "engine/scene/Component.h"

#include <string>

namespace pw {

/// Reports one offer of a reward video, and whether the button beside it was pressed, once the offer has gone.
class InGameRVOfferedAnalyticsButton : public Component {
public:
    static constexpr std::string_view EVENT_NAME = "in_game_rv_offered";

    static void Describe(Fields<InGameRVOfferedAnalyticsButton>& fields);

    void SetOfferReward(std::string value) { m_offerReward = std::move(value); }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    std::string m_offerReward;
    bool m_accepted = false;
    KeyedEvent m_event{EVENT_NAME};
};

} // namespace pw

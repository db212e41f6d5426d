#pragma once

#include "core/analytics/KeyedEvent.h"
#include "engine/scene/Component.h"
#include "game/common/Enums.h"

#include <memory>

namespace pw {

struct Driver;

/// Reports what became of each scanned car: the first choice on the road, the presses after it, and the verdict at the
/// window.
class CarResultAnalytics : public Component {
public:
    static constexpr std::string_view EVENT_NAME = "car_result";
    static constexpr std::string_view NOT_USED_ANALYTIC = "not_used";

    void Reset() { m_tally = {}; }

private:
    struct Tally {
        PlayerChoice scanChoice = PlayerChoice::NONE;
        int letGoCount = 0;
        int paCount = 0;
        int ramCount = 0;
        bool forcedDriver = false;
    };

    void OnCreate() override;
    void OnDriverShown(const std::shared_ptr<Driver>& driver);
    void OnButtonPress(PlayerChoice choice, MinigameType type);
    void OnFirstChoice(PlayerChoice choice, GenericEvent& event);
    void OnLaterChoice(PlayerChoice choice, GenericEvent& event);
    void Send(GenericEvent& event);

    KeyedEvent m_event{EVENT_NAME};
    Tally m_tally;
};

} // namespace pw

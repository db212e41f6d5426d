#pragma once

#include "core/analytics/KeyedEvent.h"
#include "engine/scene/Component.h"

namespace pw {

/// Reports each visit to the city map, with the level it was made from.
class CityMapAnalytics : public Component {
public:
    static constexpr std::string_view EVENT_NAME = "city_map_opened";

private:
    void OnStart() override;

    KeyedEvent m_event{EVENT_NAME};
};

/// Reports each pile of cash that the player banks on the map, with its amount.
class MoneyAnalytics : public Component {
public:
    static constexpr std::string_view EVENT_NAME = "city_money_pressed";

    void OnCollect(int amount);

private:
    KeyedEvent m_event{EVENT_NAME};
};

} // namespace pw

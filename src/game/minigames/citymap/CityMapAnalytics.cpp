/*
 * Each report fills numbered parameters and then sends its event: slot 0 is the current level,
 * slot 1 the amount collected.
 */
#include "game/minigames/citymap/CityMapAnalytics.h"

#include "engine/fields/Fields.h"
#include "game/common/Tuning.h"

namespace pw {

PW_REGISTER(CityMapAnalytics);
PW_REGISTER(MoneyAnalytics);

void CityMapAnalytics::OnStart() {
    m_event.Open()->SetIntParam(0, CurrentLevel());
    m_event.Send();
}

void MoneyAnalytics::OnCollect(int amount) {
    const auto event = m_event.Open();
    event->SetIntParam(0, CurrentLevel());
    event->SetIntParam(1, amount);
    m_event.Send();
}

} // namespace pw

/*
 * Announces where the money counter stands, two frames after the start, and takes the player out
 * of the map.
 */
#include "game/minigames/citymap/CityMapScreen.h"

#include "engine/fields/Fields.h"
#include "game/common/GameFlow.h"
#include "game/common/GameplayEvents.h"
#include "game/minigames/citymap/MoneyCounterPoint.h"
#include "kit/tween/CoroutineUtils.h"

namespace pw {

PW_REGISTER(CityMapScreen);

void CityMapScreen::Describe(Fields<CityMapScreen>& fields) {
    fields.Inherit<Screen>();
    fields.Add("money", &CityMapScreen::m_money);
    fields.Action("Exit", &CityMapScreen::Exit);
}

void CityMapScreen::OnStart() {
    StartRoutine(CoroutineUtils::WaitFrames(2, {this, &CityMapScreen::UpdateMoneyUIPosition}));
}

void CityMapScreen::UpdateMoneyUIPosition() {
    AnnounceMoneyCounter(*m_money, Object());
}

void CityMapScreen::Exit() {
    // The flag is never cleared, so one screen object can leave the map only once.
    if (std::exchange(m_exited, true)) {
        return; // a second tap while the picture fades would leave twice
    }
    // Goes out before the reset, so that listeners such as CityMapMinigame can stop their routines
    // first.
    GameplayEvents::SendLeavingCityMapEvent();
    GameFlow::Get()->LevelCompleteReset();
}

} // namespace pw

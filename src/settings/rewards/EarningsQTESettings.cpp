/*
 * Registers the needle game's multipliers, delay, ad placement, speed and pop-up interval.
 */
#include "settings/rewards/EarningsQTESettings.h"

#include "serverobjects/KeyMap.h"

namespace pw {

void GameSettings::EarningsQTESettings::AddMappings(KeyMap& keys) const {
    keys.Add("mults", &EarningsQTESettings::mults);
    keys.Add("collectButtonDelay", &EarningsQTESettings::collectButtonDelay);
    keys.Add("adLocation", &EarningsQTESettings::adLocation);
    // Crossings per second, so at 0.5 one sweep of the arc takes two seconds.
    keys.Add("needleSpeed", &EarningsQTESettings::needleSpeed);
    keys.Add("qtePopupEveryXTry", &EarningsQTESettings::qtePopupEveryXTry);
}

} // namespace pw

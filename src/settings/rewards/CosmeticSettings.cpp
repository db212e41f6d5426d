/*
 * Registers the cosmetic unlock order, its interval and the miss-out delay.
 */
#include "settings/rewards/CosmeticSettings.h"

#include "serverobjects/KeyMap.h"

namespace pw {

void GameSettings::CosmeticSettings::AddMappings(KeyMap& keys) const {
    // The field is an optional, so it can tell an absent list from an empty one.
    keys.Add("cosmeticUnlockOrder", &CosmeticSettings::cosmeticUnlockOrder);
    keys.Add("unlockEveryLevel", &CosmeticSettings::unlockEveryLevel);
    keys.Add("timeBeforeMissOutShown", &CosmeticSettings::timeBeforeMissOutShown);
}

} // namespace pw

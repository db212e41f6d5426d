/*
 * Registers the two terms of a level's pay: with a base of 100 and a modifier of 10, the third
 * level pays 130.
 */
#include "settings/rewards/EarningsSettings.h"

#include "serverobjects/KeyMap.h"

namespace pw {

void GameSettings::EarningsSettings::AddMappings(KeyMap& keys) const {
    keys.Add("baseEarnings", &EarningsSettings::baseEarnings);
    keys.Add("earningsModifier", &EarningsSettings::earningsModifier);
}

} // namespace pw

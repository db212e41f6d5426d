/*
 * Registers how often a key is given, the two unlock orders, and the timing and ad placement of
 * the prize box.
 */
#include "settings/rewards/PrizeBoxSettings.h"

#include "serverobjects/KeyMap.h"

namespace pw {

void GameSettings::PrizeBoxSettings::AddMappings(KeyMap& keys) const {
    keys.Add("giveKeyEveryX", &PrizeBoxSettings::giveKeyEveryX);
    // Each order has a repeat count of its own, so the two lists can differ in length and in how
    // they loop.
    keys.Add("prizeOrder", &PrizeBoxSettings::prizeOrder);
    // A list of ints here, while CosmeticSettings uses the same key name for an optional list of
    // strings.
    keys.Add("cosmeticUnlockOrder", &PrizeBoxSettings::cosmeticUnlockOrder);
    keys.Add("adLocation", &PrizeBoxSettings::adLocation);
    keys.Add("timeBeforeNoThanksAppears", &PrizeBoxSettings::timeBeforeNoThanksAppears);
    keys.Add("forceCosmeticAfterX", &PrizeBoxSettings::forceCosmeticAfterX);
    keys.Add("repeatLastXPrizeOrder", &PrizeBoxSettings::repeatLastXPrizeOrder);
    keys.Add("enabled", &PrizeBoxSettings::enabled);
    keys.Add("repeatLastCosmeticUnlockOrder", &PrizeBoxSettings::repeatLastCosmeticUnlockOrder);
    keys.Add("prizeOrderScalar", &PrizeBoxSettings::prizeOrderScalar);
}

} // namespace pw

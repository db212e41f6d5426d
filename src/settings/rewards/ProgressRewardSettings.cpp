/*
 * Registers how far each level fills a cosmetic, with the switches, ad placement and delays that
 * go with it.
 */
#include "settings/rewards/ProgressRewardSettings.h"

#include "serverobjects/KeyMap.h"

namespace pw {

void GameSettings::ProgressRewardSettings::AddMappings(KeyMap& keys) const {
    // At 25 percent a level, four levels fill the cosmetic.
    keys.Add("progressTowardsRewardDefault", &ProgressRewardSettings::progressTowardsRewardDefault);
    // Zero is a real override that means no progress, since only negative entries fall back: with
    // a default of 25, {50, -1} gives 50 and then 25.
    keys.Add("progressTowardsRewardOverride", &ProgressRewardSettings::progressTowardsRewardOverride);
    keys.Add("fillLerpTime", &ProgressRewardSettings::fillLerpTime);
    keys.Add("isEnabled", &ProgressRewardSettings::isEnabled);
    keys.Add("useRewardAd", &ProgressRewardSettings::useRewardAd);
    keys.Add("adLocation", &ProgressRewardSettings::adLocation);
    keys.Add("timeBeforeNoThanksShown", &ProgressRewardSettings::timeBeforeNoThanksShown);
    keys.Add("stillLockedContinueTime", &ProgressRewardSettings::stillLockedContinueTime);
}

} // namespace pw

/*
 * Registers the bribe interval and the wait, in milliseconds, for a struct nested in GameSettings.
 */
#include "settings/patrol/BribeSettings.h"

#include "serverobjects/KeyMap.h"

namespace pw {

void GameSettings::BribeSettings::AddMappings(KeyMap& keys) const {
    keys.Add("bribeEveryXSuspects", &BribeSettings::bribeEveryXSuspects);
    keys.Add("noThanksWaitMilliseconds", &BribeSettings::noThanksWaitMilliseconds);
}

} // namespace pw

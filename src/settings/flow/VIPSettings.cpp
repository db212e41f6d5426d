/*
 * Maps the delay and the two swap switches of the helicopter offer to their keys.
 */
#include "settings/flow/VIPSettings.h"

#include "serverobjects/KeyMap.h"

namespace pw {

void VIPSettings::AddMappings(KeyMap& keys) const {
    keys.Add("noThanksDelay", &VIPSettings::noThanksDelay);
    keys.Add("swapForRV", &VIPSettings::swapForRV);
    keys.Add("swapForFree", &VIPSettings::swapForFree);
}

} // namespace pw

/*
 * Ties the key timeoutOnSubsequentBoots to the member that holds the wait in milliseconds.
 */
#include "settings/services/LoadGameSettings.h"

#include "serverobjects/KeyMap.h"

namespace pw {

void LoadGameSettings::AddMappings(KeyMap& keys) const {
    keys.Add("timeoutOnSubsequentBoots", &LoadGameSettings::timeoutOnSubsequentBoots);
}

} // namespace pw

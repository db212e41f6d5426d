/*
 * Exposes the patrol car's one tunable, a multiplier on cruising speed, by key.
 */
#include "settings/patrol/PlayerCarSettings.h"

#include "serverobjects/KeyMap.h"

namespace pw {

void PlayerCarSettings::AddMappings(KeyMap& keys) const {
    keys.Add("acceleratorMultiplier", &PlayerCarSettings::acceleratorMultiplier);
}

} // namespace pw

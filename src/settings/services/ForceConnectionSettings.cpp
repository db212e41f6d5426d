/*
 * Registers the connection gate's three thresholds and its switch.
 */
#include "settings/services/ForceConnectionSettings.h"

#include "serverobjects/KeyMap.h"

namespace pw {

void ForceConnectionSettings::AddMappings(KeyMap& keys) const {
    // The three counts must all be met: at 2, 3 and 5, two boots and three sessions are not enough
    // before the fifth game.
    keys.Add("showAfterXBoots", &ForceConnectionSettings::showAfterXBoots);
    keys.Add("showAfterXSessions", &ForceConnectionSettings::showAfterXSessions);
    keys.Add("showAfterXGames", &ForceConnectionSettings::showAfterXGames);
    keys.Add("enabled", &ForceConnectionSettings::enabled);
}

} // namespace pw

/*
 * Registers the single switch that puts the needle in place of the buttons.
 */
#include "settings/flow/ResultsScreenSettings.h"

#include "serverobjects/KeyMap.h"

namespace pw {

void ResultsScreenSettings::AddMappings(KeyMap& keys) const {
    keys.Add("showEarningsQTE", &ResultsScreenSettings::showEarningsQTE);
}

} // namespace pw

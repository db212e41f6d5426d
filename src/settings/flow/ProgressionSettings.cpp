/*
 * Ties a text key to each of the five decision shares, which start at zero, so a decision without
 * a value fills none of the bar.
 */
#include "settings/flow/ProgressionSettings.h"

#include "serverobjects/KeyMap.h"

namespace pw {

void ProgressionSettings::AddMappings(KeyMap& keys) const {
    keys.Add("letGoValue", &ProgressionSettings::letGoValue);
    keys.Add("ticketValue", &ProgressionSettings::ticketValue);
    keys.Add("arrestValue", &ProgressionSettings::arrestValue);
    keys.Add("ramValue", &ProgressionSettings::ramValue);
    keys.Add("chaseValue", &ProgressionSettings::chaseValue);
}

} // namespace pw

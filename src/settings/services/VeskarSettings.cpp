/*
 * Maps the key productCodeForLocaleIOS to the text member of the same name.
 */
#include "settings/services/VeskarSettings.h"

#include "serverobjects/KeyMap.h"

namespace pw {

void VeskarSettings::AddMappings(KeyMap& keys) const {
    keys.Add("productCodeForLocaleIOS", &VeskarSettings::productCodeForLocaleIOS);
}

} // namespace pw

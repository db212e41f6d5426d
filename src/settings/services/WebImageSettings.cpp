/*
 * Maps the key imageCacheTimeout to the 64-bit member of the same name.
 */
#include "settings/services/WebImageSettings.h"

#include "serverobjects/KeyMap.h"

namespace pw {

void WebImageSettings::AddMappings(KeyMap& keys) const {
    keys.Add("imageCacheTimeout", &WebImageSettings::imageCacheTimeout);
}

} // namespace pw

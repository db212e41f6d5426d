/*
 * Registers two levels of data: the settings hold a list of themes, and each theme has its own id
 * and unlock level.
 */
#include "settings/patrol/ThemeSettings.h"

#include "serverobjects/KeyMap.h"

namespace pw {

void ThemeSettingsServerData::AddMappings(KeyMap& keys) const {
    keys.Add("clientID", &ThemeSettingsServerData::clientID);
    keys.Add("unlockOnLevel", &ThemeSettingsServerData::unlockOnLevel);
}

void ThemeSettings::AddMappings(KeyMap& keys) const {
    // A vector of objects, whose fields are registered by the element type's own AddMappings.
    keys.Add("themeData", &ThemeSettings::themeData);
    keys.Add("changeThemeEveryXLevels", &ThemeSettings::changeThemeEveryXLevels);
}

} // namespace pw

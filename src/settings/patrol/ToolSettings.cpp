/*
 * Maps a list of tools, each with an id and an unlock level under its own keys.
 */
#include "settings/patrol/ToolSettings.h"

#include "serverobjects/KeyMap.h"

namespace pw {

void ToolServerData::AddMappings(KeyMap& keys) const {
    keys.Add("clientID", &ToolServerData::clientID);
    // The key is levelUnlockedOn here but unlockOnLevel for a theme, so entries cannot be copied
    // between the two lists unchanged.
    keys.Add("levelUnlockedOn", &ToolServerData::levelUnlockedOn);
}

void ToolSettings::AddMappings(KeyMap& keys) const {
    keys.Add("toolData", &ToolSettings::toolData);
}

} // namespace pw

/*
 * Registers the shop nudges and the colour coding under their keys.
 */
#include "settings/flow/UISettings.h"

#include "serverobjects/KeyMap.h"

namespace pw {

void UISettings::AddMappings(KeyMap& keys) const {
    keys.Add("showUpgradeButtonDuringGameplay", &UISettings::showUpgradeButtonDuringGameplay);
    keys.Add("forceUpgradeShopEveryX", &UISettings::forceUpgradeShopEveryX);
    // An int rather than a flag, because 2 goes further than 1.
    keys.Add("infoColourCoding", &UISettings::infoColourCoding);
}

} // namespace pw

/*
 * Gathers four groups of reward settings and the level-loop count under one parent.
 */
#include "settings/rewards/GameplaySettingsGroup.h"

#include "serverobjects/KeyMap.h"

namespace pw {

void GameSettings::GameplaySettings::AddMappings(KeyMap& keys) const {
    keys.Add("repeatLastXLevels", &GameplaySettings::repeatLastXLevels);
    // Each group takes one key here, while the fields inside it are registered by its own type's
    // AddMappings.
    keys.Add("prizeBoxSettings", &GameplaySettings::prizeBoxSettings);
    keys.Add("cosmeticSettings", &GameplaySettings::cosmeticSettings);
    keys.Add("progressRewardSettings", &GameplaySettings::progressRewardSettings);
    keys.Add("objectCustomisationSettings", &GameplaySettings::objectCustomisationSettings);
}

} // namespace pw

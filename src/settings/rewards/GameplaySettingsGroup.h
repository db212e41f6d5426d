#pragma once

#include "serverobjects/Group.h"
#include "settings/GameSettings.h"
#include "settings/rewards/CosmeticSettings.h"
#include "settings/rewards/ObjectCustomisationSettings.h"
#include "settings/rewards/PrizeBoxSettings.h"
#include "settings/rewards/ProgressRewardSettings.h"

namespace pw {

/// The looping of the level list, and the kit's rewards.
struct GameSettings::GameplaySettings : ServerObjectBase {
    int repeatLastXLevels = 0; // once the list has run out
    Group<PrizeBoxSettings> prizeBoxSettings;
    Group<CosmeticSettings> cosmeticSettings;
    Group<ProgressRewardSettings> progressRewardSettings;
    Group<ObjectCustomisationSettings> objectCustomisationSettings;

    void AddMappings(KeyMap& keys) const override;
};

} // namespace pw

#pragma once

#include "serverobjects/ServerObjectBase.h"

#include <string>
#include <vector>

namespace pw {

/// One theme, and the level index at which it arrives.
struct ThemeSettingsServerData : ServerObjectBase {
    std::string clientID;
    int unlockOnLevel = 0;

    void AddMappings(KeyMap& keys) const override;
};

/// When each theme unlocks, and how long it stays.
struct ThemeSettings : ServerObjectBase {
    std::vector<ThemeSettingsServerData> themeData;
    int changeThemeEveryXLevels = 0;

    void AddMappings(KeyMap& keys) const override;
};

} // namespace pw

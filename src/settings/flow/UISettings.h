#pragma once

#include "serverobjects/ServerObjectBase.h"

namespace pw {

/// Shop nudges and colour coding.
struct UISettings : ServerObjectBase {
    bool showUpgradeButtonDuringGameplay = false;
    int forceUpgradeShopEveryX = 0; // levels
    int infoColourCoding = 0;       // 1 makes a driver's details neutral, 2 the buttons as well

    void AddMappings(KeyMap& keys) const override;
};

} // namespace pw

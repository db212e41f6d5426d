#pragma once

#include "serverobjects/ServerObjectBase.h"

#include <vector>

namespace pw {

/// How the city map is reached, and the money that gathers on it.
struct CityMapSettings : ServerObjectBase {
    bool metaMoneyFTUE = false;
    int metaMoneyRepeatFTUEEveryX = 0;
    bool cityMetagameTutorial = false;
    bool cityMetagameButton = false;
    bool cityMetagameIntegration = false; // entered between levels, not by the button
    int cityMetagameIntegrationAppearsEveryXLevel = 2;
    int buttonAppearsOnLevel = 2; // counted from 1
    std::vector<int> territoryUnlocksAtLevelX;
    float percentageOfLevelEarnings = 0.4f;
    int minTimeAway = 5000;  // milliseconds until there is new money
    int maxTimeAway = 60000; // and until it is full

    void AddMappings(KeyMap& keys) const override;
};

} // namespace pw

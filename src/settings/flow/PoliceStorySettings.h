#pragma once

#include "serverobjects/ServerObjectBase.h"

#include <string>
#include <vector>

namespace pw {

/// Which story levels are played, and how often.
struct PoliceStorySettings : ServerObjectBase {
    int policeStoryEveryXLevels = 0; // 0 for never
    bool policeStoryLevelsLoop = false;
    std::vector<std::string> policeStoryLevelOrder;
    bool offerTaser = false;

    void AddMappings(KeyMap& keys) const override;
};

} // namespace pw

#pragma once

#include "serverobjects/ServerObjectBase.h"

#include <string>
#include <vector>

namespace pw {

/// One tool, and the level index at which it arrives.
struct ToolServerData : ServerObjectBase {
    std::string clientID; // "Pursuit", "Arrest", "Ram" or "PA"
    int levelUnlockedOn = 0;

    void AddMappings(KeyMap& keys) const override;
};

/// When each police tool unlocks, in the order in which they are announced.
struct ToolSettings : ServerObjectBase {
    std::vector<ToolServerData> toolData;

    void AddMappings(KeyMap& keys) const override;
};

} // namespace pw

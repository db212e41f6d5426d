#pragma once

#include "serverobjects/ServerObjectDocument.h"

namespace pw {

/// The back-end's record of one level.
struct Level : ServerObjectDocument {
    static constexpr std::string_view OBJECT_TYPE = "dunmarsh_level";

    void AddMappings(KeyMap& keys) const override;

    std::string category;
    std::string levelType;
    std::string clientID;
    std::vector<std::string> stageIDs;
};

struct PathwardenLevel : Level {
    void AddMappings(KeyMap& keys) const override;

    bool isRobberLevel = false;
    bool isVIPLevel = false;
};

/// The order in which the levels are played.
struct LevelOrder : ServerObjectDocument {
    static constexpr std::string_view OBJECT_TYPE = "level_order";

    void AddMappings(KeyMap& keys) const override;

    std::vector<std::string> orderedLevelIDs;
};

} // namespace pw

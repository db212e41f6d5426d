#pragma once

#include "engine/resources/Asset.h"
#include "game/common/levels/DriverData.h"
#include "game/common/levels/ThemeData.h"

namespace pw {

/// A level as authored, in "Levels/" under its client id.
struct LevelData : Asset {
    static void Describe(Fields<LevelData>& fields);

    std::string clientID;
};

/// A level on the patrol road.
struct PathwardenLevelData : LevelData {
    static void Describe(Fields<PathwardenLevelData>& fields);

    /// Met in this order, over and over. The first is the robber, and appears only on a robber level.
    std::vector<std::shared_ptr<DriverData>> drivers;
    int playerStartLane = 1;
    ThemeData::Lanes amountOfLanes = ThemeData::Lanes::TWO;
    int carsToSpawnPerChunk = 5;
    int maxCarsAllowedToSpawn = 10;
};

} // namespace pw

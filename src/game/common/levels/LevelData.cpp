/*
 * Gives the members of an authored level and of a patrol road level the text keys they go by in
 * the field system; PathwardenLevelData takes clientID over from LevelData through Inherit.
 */
#include "game/common/levels/LevelData.h"

#include "engine/fields/Fields.h"

namespace pw {

PW_REGISTER(PathwardenLevelData);

void LevelData::Describe(Fields<LevelData>& fields) {
    fields.Add("clientID", &LevelData::clientID);
}

void PathwardenLevelData::Describe(Fields<PathwardenLevelData>& fields) {
    fields.Inherit<LevelData>();
    fields.Add("drivers", &PathwardenLevelData::drivers);
    fields.Add("playerStartLane", &PathwardenLevelData::playerStartLane);
    fields.Add("amountOfLanes", &PathwardenLevelData::amountOfLanes);
    fields.Add("carsToSpawnPerChunk", &PathwardenLevelData::carsToSpawnPerChunk);
    fields.Add("maxCarsAllowedToSpawn", &PathwardenLevelData::maxCarsAllowedToSpawn);
}

} // namespace pw

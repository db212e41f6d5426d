/*
 * Ties the back-end's keys to the members of the level documents. Each override calls its base
 * first, so a PathwardenLevel maps the common document keys, then those of Level, then its own
 * flags.
 */
#include "game/common/levels/LevelDocuments.h"

#include "serverobjects/KeyMap.h"

namespace pw {

void Level::AddMappings(KeyMap& keys) const {
    ServerObjectDocument::AddMappings(keys);
    keys.Add("category_id", &Level::category);
    // LevelDataVeskar compares this in lower case with "end_stage" to close a run of chunks.
    keys.Add("level_type", &Level::levelType);
    keys.Add("client_id", &Level::clientID);
    keys.Add("minigame_ids", &Level::stageIDs); // the older name; the later key wins
    keys.Add("stage_ids", &Level::stageIDs);
}

void PathwardenLevel::AddMappings(KeyMap& keys) const {
    Level::AddMappings(keys);
    keys.Add("is_robber_level", &PathwardenLevel::isRobberLevel);
    keys.Add("is_vip_level", &PathwardenLevel::isVIPLevel);
}

void LevelOrder::AddMappings(KeyMap& keys) const {
    ServerObjectDocument::AddMappings(keys);
    keys.Add("ordered_level_ids", &LevelOrder::orderedLevelIDs);
}

} // namespace pw

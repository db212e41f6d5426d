/*
 * Fills in which level and stage the figures belong to, and how the stage ended.
 */
#include "core/analytics/GameOverStatsSchema.h"

#include "base/EnumNames.h"
#include "base/text/Strings.h"

namespace pw {

using namespace AnalyticParameterTypes;

// Delegates to the default constructor, which keeps the event name in one place. Both ids and both
// numbers have matching types, so swapping level and stage still compiles.
GameOverStatsSchema::GameOverStatsSchema(std::string_view levelID, int levelNumber, std::string_view stageID,
                                         int stageNumber)
    : GameOverStatsSchema() {
    SetDictValue(GameLevelID, levelID);
    SetDictValue(GameStageID, stageID);
    SetDictValue(GameLevelValue, levelNumber);
    SetDictValue(GameStageValue, stageNumber);
}

// Stores the status name in lower case, so SUCCESS becomes "success".
void GameOverStatsSchema::SetGameStageOutcome(CompletedStatus status) {
    SetDictValue(GameStageOutcome, Strings::ToLower(EnumName(status)));
}

} // namespace pw

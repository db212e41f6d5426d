#pragma once

#include "core/analytics/OpenSchema.h"

#include <string>
#include <string_view>

namespace pw {

/// The figures of one stage, gathered while it is played. Fill it in by key, as in
/// `SetDictValue(AnalyticParameterTypes::GameStageScore, 40)`: the "GameStage" and "GameLevel" keys are its own.
struct GameOverStatsSchema : OpenSchema {
    enum class CompletedStatus { SUCCESS, FAILED, RETRY, SKIPPED };

    GameOverStatsSchema() : OpenSchema("game_over_stats") {}
    GameOverStatsSchema(std::string_view levelID, int levelNumber, std::string_view stageID, int stageNumber);

    void SetGameStageOutcome(CompletedStatus status);
    std::string GetUniqueKeyForJoin() const override { return "GameOverStatsSchema"; }
};

} // namespace pw

/*
 * Collects the figures of a played stage in an open event, which callers fill in bit by bit until
 * it is closed or flushed. Setters replace the earlier value, and the two getters let a caller
 * read a figure back in order to add to it. A figure that was never set is left out of the record.
 */
#pragma once

#include "core/analytics/OpenSchema.h"

#include <string>
#include <string_view>

namespace pw {

/// The figures of one stage, gathered while it is played. The "GameStage" and "GameLevel" keys are all its
/// own; those with no setter go in as `SetDictValue(AnalyticParameterTypes::GameStageScore, 40)`.
struct GameOverStatsSchema : OpenSchema {
    enum class CompletedStatus { SUCCESS, FAILED, RETRY, SKIPPED };

    GameOverStatsSchema() : OpenSchema("game_over_stats") {}
    GameOverStatsSchema(std::string_view levelID, int levelNumber, std::string_view stageID, int stageNumber);

    void SetGameStageOutcome(CompletedStatus status);
    void SetGameStageRewardUsed(bool used) { SetDictValue(AnalyticParameterTypes::GameStageRewardUsed, used); }
    // Taking std::int64_t here lets callers pass an int, which a direct SetDictValue call on this
    // key would refuse.
    void SetGameStageDuration(std::int64_t duration) {
        SetDictValue(AnalyticParameterTypes::GameStageDuration, duration);
    }
    void SetGameStageProgression(float progression) {
        SetDictValue(AnalyticParameterTypes::GameStageProgression, progression);
    }
    void SetGameStageDistance(float distance) { SetDictValue(AnalyticParameterTypes::GameStageDistance, distance); }
    void SetGameStageEnvObjectDamage(int damage) {
        SetDictValue(AnalyticParameterTypes::GameStageEnvObjectDamage, damage);
    }
    void SetGameStageEnvObjectHealth(int health) {
        SetDictValue(AnalyticParameterTypes::GameStageEnvObjectHealth, health);
    }
    // Gives 0 before the first set, so damage of 15 and then 10 can be added up as 0 + 15 = 15 and
    // 15 + 10 = 25. Inside this struct the bare name means this method, so the key needs its
    // namespace.
    int GameStageEnvObjectDamage() const { return GetDictValue(AnalyticParameterTypes::GameStageEnvObjectDamage); }
    int GameStageEnvObjectHealth() const { return GetDictValue(AnalyticParameterTypes::GameStageEnvObjectHealth); }
    // A constant, so all stages share one join key and a new instance replaces the id of the one
    // before.
    std::string GetUniqueKeyForJoin() const override { return "GameOverStatsSchema"; }
};

} // namespace pw

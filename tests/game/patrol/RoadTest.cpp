/*
 * Checks what happens when a level asks for lanes that the theme has no road pieces for: one
 * logged error, no road and no player car.
 */
#include "game/flow/GameManager.h"
#include "game/patrol/player/PlayerCar.h"
#include "game/patrol/road/RoadManager.h"
#include "game/patrol/themes/ThemeManager.h"
#include "game/patrol/traffic/CarManager.h"
#include "support/TestGame.h"

#include <gmock/gmock.h>

namespace pw {
namespace {

TEST(Road, ALevelWhoseLanesTheThemeHasNoRoadForIsOneErrorAndAStageThatCannotStart) {
    TestGame game;
    ASSERT_TRUE(RoadManager::Instance()->HasRoad());
    const std::shared_ptr<ThemeData> theme = ThemeManager::Instance()->ActiveThemeData();
    // Empties the theme's pieces but keeps them, and puts them back before the first assertion
    // that could leave the test early.
    const auto chunks = std::exchange(theme->laneChunks, {});
    GameManager::Instance()->LoadPatrolMinigame();
    game->Step(120);
    theme->laneChunks = chunks;

    const std::vector<std::string> errors = game.TakeErrors();
    // Exactly one error after 120 steps shows that the failure is not reported again on each step.
    ASSERT_EQ(errors.size(), 1) << testing::PrintToString(errors);
    EXPECT_THAT(errors[0], testing::HasSubstr("no road"));
    const RoadManager& road = *RoadManager::Instance();
    EXPECT_FALSE(road.HasRoad());
    EXPECT_EQ(road.NumberOfLanes(), 0);
    EXPECT_THAT(road.GetChunks(), testing::IsEmpty());
    EXPECT_FALSE(CarManager::GetCurrentPlayerCar());
}

} // namespace
} // namespace pw

/*
 * Checks that a single police officer stands in view beside the patrol car on the start screen, is
 * gone once scanning begins, and is back at the next start screen. One helper finds him and
 * measures his place, and the test calls it before and after a round of play.
 */
#include "engine/input/Display.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "game/patrol/player/PlayerCar.h"
#include "game/patrol/player/PoliceOfficer.h"
#include "support/TestGame.h"

#include <gtest/gtest.h>

namespace pw {
namespace {

/// The one officer, standing in view beside the patrol car, or none.
Ref<SceneObject> OfficerInView() {
    const auto officers = World::FindComponents<PoliceOfficer>();
    const auto cars = World::FindComponents<PlayerCar>();
    // No officer, or more than one, yields null, which fails the caller's assertion. A wrong
    // position is reported too, but the officer is still returned.
    if (officers.size() != 1 || cars.size() != 1) {
        return nullptr;
    }
    SceneObject& officer = officers[0]->Object();
    const Vec3 feet = officer.Position();
    const Vec3 beside = feet - cars[0]->Object().Position();
    EXPECT_LT(std::abs(beside.y), 0.1f) << "on the road";
    EXPECT_LT(glm::length(Vec2(beside.x, beside.z)), 2.5f);
    EXPECT_GT(std::abs(beside.x), 1.2f) << "clear of the car";
    // Tests his feet and a point 1.7 above them, so that he is in view at full height.
    for (const Vec3& point : {feet, feet + Vec3(0, 1.7f, 0)}) {
        const Vec3 onScreen = Camera::Main()->WorldToScreenPoint(point);
        EXPECT_TRUE(onScreen.z > 0 && onScreen.x > 0 && onScreen.y > 0 && onScreen.x < Display::Size().x &&
                    onScreen.y < Display::Size().y)
            << "in view";
    }
    return officer;
}

TEST(Officer, StandsByThePatrolCarOnEachStartScreenUntilPlayStarts) {
    TestGame game;
    game->Step(120); // the first start screen's shot glides into place
    ASSERT_TRUE(OfficerInView());
    game.Player().Scan();
    EXPECT_TRUE(World::FindComponents<PoliceOfficer>().empty()) << "he is in the car";
    game.Player().Play(1);
    game->Step(60);
    EXPECT_TRUE(OfficerInView());
}

} // namespace
} // namespace pw

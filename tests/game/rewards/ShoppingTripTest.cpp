/*
 * Plays a whole shopping trip from a script of player commands and checks that the car, the
 * balance and the owned parts survive a relaunch. It uses TestGame without the rewards fixture, so
 * the advert is played by the game's own service.
 */
#include "engine/render/Material.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "game/patrol/player/PlayerCar.h"
#include "game/patrol/traffic/CarManager.h"
#include "game/rewards/coins/SimpleBank.h"
#include "game/rewards/shop/ObjectCustomisationManager.h"
#include "game/rewards/shop/car/ObjectCustomisationController.h"
#include "playtest/Photographer.h"
#include "playtest/Script.h"
#include "support/TestGame.h"

#include <gmock/gmock.h>

namespace pw {
namespace {

// The whitewalls are bought first and then replaced by the neon wheels, which are paid for with an
// advert. That leaves one part owned but not worn, and the long wait lets the advert finish.
constexpr const char* SHOPPING_TRIP = R"(play 6
    tap Upgrade
    frames 60
    tap Bodies
    frames 5
    tap BodyBubble
    tap Lights
    frames 5
    tap LightsBeacons
    tap Paint
    frames 5
    tap PaintCherry
    tap Wheels
    frames 5
    tap WheelsWhitewall
    advert fill
    tap WheelsNeon
    frames 900
    tap Done
    until StartScreen)";

/// The parts that show on the patrol car, and then the paint of its body.
std::vector<std::string> CarAsSeen() {
    // The first part found has to be the body, because the hull that carries the paint is looked
    // up beneath it.
    const auto parts = CarManager::GetCurrentPlayerCar()->GetComponentsInChildren<ObjectCustomisationItem>();
    std::vector<std::string> seen;
    std::ranges::transform(parts, std::back_inserter(seen), [](const auto& part) { return part->Name(); });
    seen.emplace_back(parts.at(0)->Object().Find("Hull")->GetComponent<MeshRenderer>()->SharedMaterial()->Name());
    return seen;
}

TEST(ShoppingTrip, WhatWasEarnedBoughtAndWatchedForIsThereAfterARestart) {
    TestGame game;
    EXPECT_THAT(CarAsSeen(), testing::ElementsAre("Cruiser", "Classic", "Steel", "Midnight"));
    {
        // The photographer and the script work on the running game, so this block ends their use
        // of it before the relaunch.
        Photographer photographer(*game);
        std::istringstream commands(SHOPPING_TRIP);
        std::ostringstream answers;
        ASSERT_TRUE(Script(*game, photographer).Run(commands, answers)) << answers.str();
    }
    const auto dressed = testing::ElementsAre("Bubble", "Beacons", "Neon", "Cherry");
    const std::int64_t change = SimpleBank::Instance()->Money();
    EXPECT_THAT(CarAsSeen(), dressed);

    game.Relaunch();
    EXPECT_THAT(CarAsSeen(), dressed);
    EXPECT_EQ(SimpleBank::Instance()->Money(), change);
    EXPECT_TRUE(ObjectCustomisationManager::Instance()->HasUnlocked(CarPartCategory::WHEELS, "WheelsWhitewall"));
}

} // namespace
} // namespace pw

#include "core/Brelvo.h"
#include "engine/scene/World.h"
#include "game/patrol/drivers/Driver.h"
#include "game/patrol/player/PlayerCar.h"
#include "game/patrol/scanner/NumberPlate.h"
#include "game/patrol/scanner/ScannerController.h"
#include "game/patrol/traffic/CarManager.h"
#include "support/TestGame.h"

#include <gtest/gtest.h>

namespace pw {

namespace {

/// A suspect can change lanes under a ram, and the patrol car can end up beside or ahead of it. Rams pressed from
/// there, as often as the screen allows, must still bring the patrol car back onto it.
TEST(PatrolCar, RamsThatStartBesideOrAheadOfTheSuspectStillEndInTheCrash) {
    TestGame game;
    Brelvo::SetList("tools_unlocked", std::vector<std::string>{"PA", "Ram"});
    for (const float lead : {0.0f, 20.0f}) {
        SCOPED_TRACE(fmt::format("{} ahead of the suspect", lead));
        game.Relaunch();
        game.Player().Scan();
        const std::shared_ptr<Driver> driver = World::FindComponent<ScannerController>()->TargetPlate()->GetDriver();
        driver->pullOverRequest = 5;
        driver->ramsNeeded = 1;
        const Ref<Car> suspect = driver->carModel;
        const Ref<PlayerCar> patrol = CarManager::GetCurrentPlayerCar();
        Vec3 place = patrol->Object().Position();
        place.z = suspect->Object().Position().z + lead;
        patrol->Object().SetPosition(place);

        const auto canRam = [] { return Session::ButtonFor("SendRamButtonPress") != nullptr; };
        for (int press = 0; press < 12; ++press) {
            ASSERT_TRUE(game->StepUntil([&] { return suspect->Crashed() || canRam(); })) << "press " << press;
            if (suspect->Crashed()) {
                break;
            }
            game->Tap(*Session::ButtonFor("SendRamButtonPress"));
        }
        EXPECT_TRUE(suspect->Crashed());
    }
}

} // namespace

} // namespace pw

#include "base/Log.h"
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
/// there, as often as the screen allows, must still bring the patrol car back onto it, say when they miss, and score
/// the driver once.
TEST(PatrolCar, RamsThatStartBesideOrAheadOfTheSuspectSayWhenTheyMissAndStillEndInOneScoredCrash) {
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

        int ramsScored = 0;
        const Log::Sink decisions([&](Log::Level, std::string_view line) {
            ramsScored += line.find("Decision recorded: RAM") != std::string_view::npos ? 1 : 0;
        });
        bool toldOfAMiss = false;
        const auto canRam = [&] {
            toldOfAMiss = toldOfAMiss || Session::Showing("Notice");
            return Session::ButtonFor("SendRamButtonPress") != nullptr;
        };
        int presses = 0;
        for (; presses < 12; ++presses) {
            ASSERT_TRUE(game->StepUntil([&] { return suspect->Crashed() || canRam(); })) << "press " << presses;
            if (suspect->Crashed()) {
                break;
            }
            game->Tap(*Session::ButtonFor("SendRamButtonPress"));
        }
        EXPECT_TRUE(suspect->Crashed());
        // From ahead, the first press cannot connect: the player hears of it, and the presses score one decision.
        if (lead > 0) {
            EXPECT_GT(presses, 1);
            EXPECT_TRUE(toldOfAMiss);
        }
        EXPECT_EQ(ramsScored, 1);
        EXPECT_FALSE(Session::Showing("Notice"));
    }
}

} // namespace

} // namespace pw

/*
 * Brings a running game quickly to one of its two minigames so that tests can start there.
 * PullOver skips the scanning and stores a car it has made itself, while GiveChase lets the bot
 * play the patrol until the pursuit is offered. Both go through HandOverManager, which holds the
 * car that the minigame is about. Waits that must succeed for a test to make sense throw
 * PlaytestFailure instead of returning.
 */
#include "Staging.h"

#include "base/EnumNames.h"
#include "core/Brelvo.h"
#include "core/loading/ProgressManager.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "game/patrol/drivers/Driver.h"
#include "game/patrol/drivers/HandOverManager.h"
#include "game/patrol/player/PlayerCar.h"
#include "game/patrol/traffic/CarManager.h"

namespace pw {

// The base class has already started a game by the time the level and the tools are written, so
// Relaunch is needed for the new start to pick them up.
StagedGame::StagedGame(int level, std::uint64_t seed) : TestGame(seed) {
    Ruzevore::GameCore()->ProgressManager()->OverrideLevel(level);
    Brelvo::SetList<std::string>("tools_unlocked", {"PA", "Arrest", "Pursuit"});
    Relaunch();
}

void StagedGame::StartPatrol() {
    (*this)->Tap(Vec2(0.5f, 0.42f));
    (*this)->Step(30);
}

/// Taken from the cars that traffic is drawn from, so that a new body style needs nothing here.
std::shared_ptr<Template> StagedGame::CarOfStyle(Car::CarTypes style) {
    // The list may hold empty entries, which are passed over.
    for (const std::shared_ptr<Template>& car : PatrolCar().GetComponentInParent<CarManager>()->Cars()) {
        if (const Ref<Car> found = car ? car->Root().GetComponent<Car>() : nullptr;
            found && found->CarType() == style) {
            return car;
        }
    }
    throw PlaytestFailure(fmt::format("no car of the spawn list has the body style {}", EnumName(style)));
}

Car& StagedGame::PullOver(Car::CarTypes style, bool offersBribe) {
    StartPatrol();
    Car& car =
        *Instantiate<Car>(CarOfStyle(style), {Vec3(0, 0, -50), NO_ROTATION,
                                              PatrolCar().GetComponentInParent<CarManager>()->Object().Parent()});
    // The driver is set up before willBribe is written, so that the setup cannot overwrite the
    // flag.
    car.ConfigCar(Resources::Load<DriverData>("Drivers/Special/RunnerGetawayDriver"), 0);
    car.CarDriver()->willBribe = offersBribe;
    // The car must be stored before the patrol car checks for a finished minigame, as that check
    // is what leads on to the window.
    HandOverManager::Instance()->StoreCar(car);
    PatrolCar().CheckMiniGameComplete();
    (*this)->StepUntil([] { return Session::Showing("InterrogationGameScreen") != nullptr; });
    return car;
}

Car& StagedGame::GiveChase() {
    const auto runner = Resources::Load<DriverData>("Drivers/Special/RunnerGetawayDriver");
    // Each car is turned into a runner as it turns up, so whichever one the bot scans leads to the
    // pursuit buttons. Cars already changed are left alone, or they would be set up again on each
    // frame.
    Player().PlayUntil([&] {
        for (const Ref<Car>& car : Traffic()) {
            if (car->GetDriverData() != runner) {
                car->OverrideCar(runner);
            }
        }
        return Session::Showing("Buttons") != nullptr;
    });
    Press("OnStartChasePressed");
    (*this)->StepUntil([] { return Session::Showing("ChaseGameScreen") != nullptr; });
    return *HandOverManager::Instance()->StoredCar();
}

void StagedGame::Press(std::string_view action) {
    // The button is looked up again after the pause below, so the tap goes to where it stands by
    // then.
    if (!(*this)->StepUntil([&] { return Session::ButtonFor(action) != nullptr; })) {
        throw PlaytestFailure(fmt::format("nothing to press for {}", action));
    }
    (*this)->Step(30); // it may still be on its way in
    (*this)->Tap(*Session::ButtonFor(action));
}

PlayerCar& StagedGame::PatrolCar() {
    return *CarManager::GetCurrentPlayerCar();
}

std::vector<Ref<Car>> StagedGame::Traffic() {
    std::vector<Ref<Car>> cars = PatrolCar().GetComponentInParent<CarManager>()->SpawnedCars();
    // Works on a copy, so the spawner's own list keeps the stored car.
    std::erase(cars, HandOverManager::Instance()->StoredCar());
    return cars;
}

} // namespace pw

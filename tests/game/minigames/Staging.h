#pragma once

#include "game/patrol/traffic/Car.h"
#include "support/TestGame.h"

namespace pw {

class PlayerCar;

/// The real game, with short cuts to the two minigames.
class StagedGame : public TestGame {
public:
    /// At a level of this index, with arrests and pursuits unlocked.
    explicit StagedGame(int level = 5, std::uint64_t seed = 1);

    /// From the start screen, as if a car of this style had been stopped. It returns with the camera on its way.
    Car& PullOver(Car::CarTypes style = Car::CarTypes::SEDAN, bool offersBribe = false);
    /// From the start screen: scans a runner, and gives chase.
    Car& GiveChase();
    /// Waits for the button that is bound to this action, and taps it.
    void Press(std::string_view action);
    bool RunUntilStartScreen() { return (*this)->StepUntil(&Bot::IsAtStartScreen); }

    static PlayerCar& PatrolCar();
    /// The first car of the spawn list that has this body style.
    static std::shared_ptr<Template> CarOfStyle(Car::CarTypes style);
    /// All but the stored car.
    static std::vector<Ref<Car>> Traffic();

private:
    void StartPatrol();
};

} // namespace pw

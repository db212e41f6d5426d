#pragma once

#include "base/Ref.h"
#include "game/common/levels/DriverData.h"

namespace pw {

class Car;
struct FigureLook;

/// The person in one car.
struct Driver {
    explicit Driver(Car& car);
    Driver(const DriverData& data, Car& car);
    /// Someone else in the same car, with the same plate and pace.
    Driver(const Driver& driver, const DriverData& driverOverride);

    bool Is(DriverData::SpecialDrivers trait) const { return specialDriver == trait; }
    int NumOfCrimesInCategory(CrimeType type) const;
    /// Counts a suspect who is about to be questioned; every few of them offer a bribe.
    void CheckBribe();

    /// The figure. A driver whose asset fixes none is given one from the cast only when the player first meets them,
    /// on the card or at the window, so that the faces come round in turn among the drivers the player sees rather
    /// than among every car on the road.
    const std::shared_ptr<Template>& Character() const;
    /// The figure as this driver wears it, and the portrait on the card; chosen with the figure.
    const FigureLook& Look() const;

    /// The asset's figure, or the one chosen at the first meeting; none before that.
    mutable std::shared_ptr<Template> character;
    mutable std::shared_ptr<const FigureLook> look;
    Ref<Car> carModel;
    Vec2 minMaxSpeed{0};
    std::vector<Crime> crimes;
    Crime driverReaction;
    int pullOverRequest = 0;
    int ramsNeeded = 0;
    std::string numberPlate;
    std::string analyticsName;
    std::vector<std::string> bribeText;
    std::vector<std::string> rejectedBribeText;
    bool willBribe = false;
    std::string clientID;
    RandomDriverEnum randomDriver = RandomDriverEnum::NO_RANDOM;
    DriverData::SpecialDrivers specialDriver = DriverData::SpecialDrivers::NONE;

private:
    void TakeIdentity(const DriverData& data);
};

/// True for a robber, and for a runner once the player may give chase.
bool WillBePursued(DriverData::SpecialDrivers driver);

} // namespace pw

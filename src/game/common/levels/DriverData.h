#pragma once

#include "base/math/Math.h"
#include "engine/resources/Asset.h"
#include "game/common/Enums.h"

#include <span>
#include <vector>

namespace pw {

class Template;

/// One line of a driver's record.
struct Crime {
    static void Describe(Fields<Crime>& fields);

    CrimeType crimeType = CrimeType::GOOD;
    std::string crimeDescriptionKey;
};

/// GOOD for an empty record.
CrimeType WorstCrime(std::span<const Crime> crimes);

/// The pools that random drivers are drawn from.
enum class RandomDriverEnum { GOOD, MEDIUM, BAD, NO_RANDOM };

/// A driver as authored. What it leaves open, such as the face or the plate, is drawn anew for each car.
struct DriverData : Asset {
    enum class SpecialDrivers { NONE, DRUNK, RUNNER, ROBBER };

    static void Describe(Fields<DriverData>& fields);

    std::shared_ptr<Template> GetCharacterModel() const;
    const std::shared_ptr<Template>& GetCarModel() const { return carModelOverride; }
    std::string GetPlate() const;

    std::string clientID;
    std::shared_ptr<Template> characterOverride;
    std::shared_ptr<Template> carModelOverride;
    Vec2 minMaxSpeed{0};
    SpecialDrivers specialDriver = SpecialDrivers::NONE;
    /// A runner or robber that overtakes the patrol car, and is not met ahead of it.
    bool speedFromBehind = false;
    /// In a level's list: stands for a driver from this pool.
    RandomDriverEnum randomDriver = RandomDriverEnum::NO_RANDOM;
    std::vector<Crime> crimes;
    /// Its type picks the acting at the window, and its key is the driver's line.
    Crime driverReaction;
    /// The loudspeaker calls that it takes; with four or more, only ramming helps.
    int pullOverRequest = 0;
    int ramsNeeded = 0;
    std::string numberPlate;
};

} // namespace pw

/*
 * Builds the person in a car from a driver asset and puts off choosing a figure until someone asks
 * for it. The constructors settle car, pace and plate, then TakeIdentity copies the rest.
 * CheckBribe keeps its count in saved data, so it runs on across drivers.
 */
#include "game/patrol/drivers/Driver.h"

#include "core/Brelvo.h"
#include "game/common/Tuning.h"
#include "game/common/save/GameBuckets.h"
#include "game/patrol/drivers/CharacterManager.h"
#include "game/patrol/drivers/FigureLook.h"
#include "game/patrol/scanner/NumberPlateManager.h"
#include "game/patrol/traffic/Car.h"
#include "game/rewards/tools/ToolManager.h"
#include "settings/patrol/BribeSettings.h"

namespace pw {

namespace {

/// A driver asset may fix the plate and the face; otherwise each appearance gets new ones.
std::string PlateOf(const DriverData& data) {
    return data.numberPlate.empty() ? NumberPlateManager::Instance()->GetPlate() : data.numberPlate;
}

} // namespace

bool WillBePursued(DriverData::SpecialDrivers driver) {
    using enum DriverData::SpecialDrivers;
    // The tool is looked up only for a runner; a robber is pursued with or without it.
    return driver == ROBBER || (driver == RUNNER && ToolManager::Instance()->HasToolUnlocked(ToolManager::PURSUIT));
}

Driver::Driver(Car& car) : carModel(car) {}

Driver::Driver(const DriverData& data, Car& car)
    : carModel(car), minMaxSpeed(data.minMaxSpeed), numberPlate(PlateOf(data)) {
    TakeIdentity(data);
}

Driver::Driver(const Driver& driver, const DriverData& driverOverride)
    : carModel(driver.carModel), minMaxSpeed(driver.minMaxSpeed), numberPlate(driver.numberPlate) {
    // The override's own plate and speed are ignored, and the former driver's figure, look and
    // bribe state are not carried over.
    TakeIdentity(driverOverride);
}

void Driver::TakeIdentity(const DriverData& data) {
    // Null here leaves the choice to the first call of Character.
    character = data.characterOverride;
    crimes = data.crimes;
    driverReaction = data.driverReaction;
    pullOverRequest = data.pullOverRequest;
    ramsNeeded = data.ramsNeeded;
    analyticsName = data.Name();
    clientID = data.clientID;
    randomDriver = data.randomDriver;
    specialDriver = data.specialDriver;
}

const std::shared_ptr<Template>& Driver::Character() const {
    // The choice is stored in mutable members, so later calls return the same figure. If the cast
    // is empty the result stays null and the next call tries again.
    if (!character) {
        look = CharacterManager::Instance()->NextLook();
        character = look ? look->figure : nullptr;
    }
    return character;
}

const FigureLook& Driver::Look() const {
    // One shared empty look gives the returned reference something to refer to when there is no
    // figure.
    static const FigureLook NONE;
    if (!look && Character()) {
        look = CharacterManager::Instance()->PlainLook(character);
    }
    return look ? *look : NONE;
}

int Driver::NumOfCrimesInCategory(CrimeType type) const {
    return static_cast<int>(std::ranges::count(crimes, type, &Crime::crimeType));
}

void Driver::CheckBribe() {
    // Only the first crime decides, so a driver with an empty list or GOOD in front is not
    // counted.
    const bool isSuspect = !crimes.empty() && crimes.front().crimeType != CrimeType::GOOD;
    // The order matters: the saved count rises only for a suspect met after the arrest tool is
    // unlocked. With a setting of 3, the counts 1 and 2 pass, and the third suspect offers a bribe
    // and resets the count to 0.
    if (isSuspect && ToolManager::Instance()->HasToolUnlocked(ToolManager::ARREST) &&
        Brelvo::IncrementAndSetInt(BucketGameplay::TIMES_FOR_BRIBE) >=
            RemoteTuning().bribeSettings->bribeEveryXSuspects) {
        willBribe = true;
        Brelvo::SetInt(BucketGameplay::TIMES_FOR_BRIBE, 0);
    }
}

} // namespace pw

#include "game/patrol/drivers/Driver.h"

#include "core/Brelvo.h"
#include "game/flow/Tuning.h"
#include "game/flow/save/GameBuckets.h"
#include "game/patrol/traffic/Car.h"
#include "game/rewards/tools/ToolManager.h"
#include "settings/patrol/BribeSettings.h"

namespace pw {

Driver::Driver(Car& car) : carModel(car) {}

Driver::Driver(const DriverData& data, Car& car)
    : carModel(car), minMaxSpeed(data.minMaxSpeed), numberPlate(data.GetPlate()) {
    TakeIdentity(data);
}

Driver::Driver(const Driver& driver, const DriverData& driverOverride)
    : carModel(driver.carModel), minMaxSpeed(driver.minMaxSpeed), numberPlate(driver.numberPlate) {
    TakeIdentity(driverOverride);
}

void Driver::TakeIdentity(const DriverData& data) {
    character = data.GetCharacterModel();
    crimes = data.crimes;
    driverReaction = data.driverReaction;
    pullOverRequest = data.pullOverRequest;
    ramsNeeded = data.ramsNeeded;
    analyticsName = data.Name();
    clientID = data.clientID;
    randomDriver = data.randomDriver;
    specialDriver = data.specialDriver;
}

int Driver::NumOfCrimesInCategory(CrimeType type) const {
    return static_cast<int>(std::ranges::count(crimes, type, &Crime::crimeType));
}

void Driver::CheckBribe() {
    const bool isSuspect = !crimes.empty() && crimes.front().crimeType != CrimeType::GOOD;
    if (isSuspect && ToolManager::Instance()->HasToolUnlocked(ToolManager::ARREST) &&
        Brelvo::IncrementAndSetInt(BucketGameplay::TIMES_FOR_BRIBE) >=
            RemoteTuning().bribeSettings->bribeEveryXSuspects) {
        willBribe = true;
        Brelvo::SetInt(BucketGameplay::TIMES_FOR_BRIBE, 0);
    }
}

} // namespace pw

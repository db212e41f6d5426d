/*
 * Pairs cars with crimes through two lists, one of idle cars and one of crimes without a car. Both
 * directions choose by straight-line distance, not by the length of the route. The number of cars
 * follows from the settings and the last zone opened.
 */
#include "game/minigames/citymap/CopCarManager.h"

#include "core/Brelvo.h"
#include "game/common/GameplayEvents.h"
#include "game/common/save/GameBuckets.h"
#include "game/minigames/citymap/CityCrime.h"
#include "game/minigames/citymap/CrimeManager.h"

namespace pw {

PW_REGISTER(CopCarManager);

void CopCarManager::Describe(Fields<CopCarManager>& fields) {
    fields.Inherit<CityMapManager<CopCar>>();
    fields.Add("crimeManager", &CopCarManager::m_crimeManager);
}

void CopCarManager::OnCreate() {
    // Makes the pool that CreateCar draws from.
    CityMapManager::OnCreate();
    GameplayEvents::CopCarReady.Add(this, &CopCarManager::CopCarReady);
    GameplayEvents::NewCrime.Add(this, &CopCarManager::NewCrime);
    GameplayEvents::ZoneUnlocked.Add(this, &CopCarManager::ZoneUnlocked);
}

void CopCarManager::OnDestroy() {
    GameplayEvents::CopCarReady.Remove(this, &CopCarManager::CopCarReady);
    GameplayEvents::NewCrime.Remove(this, &CopCarManager::NewCrime);
    GameplayEvents::ZoneUnlocked.Remove(this, &CopCarManager::ZoneUnlocked);
}

void CopCarManager::OnStart() {
    StartRoutine(CreateFirstCars());
}

Routine CopCarManager::CreateFirstCars() {
    co_await NextFrame();
    // The fallback of -1 stands for no zone opened yet, which leaves just the starting cars.
    const int cars = TargetCars(Brelvo::GetInt(BucketGameplay::LAST_AREA_UNLOCKED, -1));
    for (int made = 0; made < cars; ++made) {
        CreateCar();
    }
}

int CopCarManager::TargetCars(int order) const {
    // Orders count from zero: with the default settings, order 2 means three zones and gives 3 + 2
    // = 5 cars.
    return static_cast<int>(Settings().copCarsPerLevel * static_cast<float>(order + 1)) + Settings().startingCopCars;
}

void CopCarManager::CreateCar() {
    const Ref<CopCar> car = GetElement();
    car->Size = Settings().copCarMinDistance;
    car->Object().SetPosition(GetPositionAvoidingTransforms());
    m_idleCopCars.push_back(car);
}

void CopCarManager::NewCrime(CityCrime& crime) {
    const Ref<CopCar> car = NearestOf(m_idleCopCars, crime.Object().Position());
    if (!car) {
        m_activeCrimes.emplace_back(&crime);
        return;
    }
    car->SetCrime(crime);
    std::erase(m_idleCopCars, car);
}

void CopCarManager::CopCarReady(CopCar& car) {
    // NearestOf skips crimes that no longer exist; removing them here keeps the list from filling
    // up with them.
    std::erase_if(m_activeCrimes, [](const Ref<CityCrime>& crime) { return !crime; });
    const Ref<CityCrime> crime = NearestOf(m_activeCrimes, car.Object().Position());
    if (!crime) {
        m_idleCopCars.emplace_back(&car);
        return;
    }
    car.SetCrime(*crime);
    std::erase(m_activeCrimes, crime);
}

void CopCarManager::ZoneUnlocked(int order) {
    // Counts busy and idle cars alike and makes only the difference: a target of 5 with 3 live
    // cars adds 2. A target already met adds none, and no car is ever taken away.
    for (const int target = TargetCars(order); GetNumActiveElements() < target;) {
        CreateCar();
    }
}

} // namespace pw

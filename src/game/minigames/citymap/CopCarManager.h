#pragma once

#include "game/minigames/citymap/CityMapManager.h"
#include "game/minigames/citymap/CopCar.h"

namespace pw {

class CityCrime;
class CrimeManager;

/// Sends the patrol cars to the crimes: a new crime takes the nearest idle car, and a car that is done takes the
/// nearest crime still waiting.
class CopCarManager : public CityMapManager<CopCar> {
public:
    static void Describe(Fields<CopCarManager>& fields);

    void NewCrime(CityCrime& crime);
    void CopCarReady(CopCar& car);
    void ZoneUnlocked(int order);

    const std::vector<Ref<CopCar>>& IdleCars() const { return m_idleCopCars; }
    const std::vector<Ref<CityCrime>>& WaitingCrimes() const { return m_activeCrimes; }

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnStart() override;
    Routine CreateFirstCars();
    int TargetCars(int order) const;
    void CreateCar();

    Ref<CrimeManager> m_crimeManager;
    std::vector<Ref<CopCar>> m_idleCopCars;
    std::vector<Ref<CityCrime>> m_activeCrimes;
};

} // namespace pw

#pragma once

#include "game/minigames/citymap/CityCrime.h"
#include "game/minigames/citymap/CityMapManager.h"

namespace pw {

/// Keeps a number of crimes on the map that grows with each open zone, bringing in at most one each second.
class CrimeManager : public CityMapManager<CityCrime> {
public:
    static constexpr float CRIME_TIME_DELAY = 1.0f; // seconds

    static void Describe(Fields<CrimeManager>& fields);

    void CreateCrime();
    void CrimeSolved(CityCrime& crime);
    void ZoneUnlocked(int order);
    int TargetCrimes() const { return m_numCrimes; }

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnStart() override;
    void OnUpdate() override;

    float m_timer = 0;
    int m_numCrimes = 0;
};

} // namespace pw

/*
 * Sets a target number of crimes from the zones opened so far and fills the map towards it on a
 * timer. The target is read from the save at the start and raised by zone events. A solved crime
 * goes back through CrimeSolved, which leaves room for a new one.
 */
#include "game/minigames/citymap/CrimeManager.h"

#include "core/Brelvo.h"
#include "engine/scene/Time.h"
#include "game/common/GameplayEvents.h"
#include "game/common/save/GameBuckets.h"

namespace pw {

PW_REGISTER(CrimeManager);

void CrimeManager::Describe(Fields<CrimeManager>& fields) {
    fields.Inherit<CityMapManager<CityCrime>>();
}

void CrimeManager::OnCreate() {
    CityMapManager::OnCreate();
    GameplayEvents::ZoneUnlocked.Add(this, &CrimeManager::ZoneUnlocked);
}

void CrimeManager::OnDestroy() {
    GameplayEvents::ZoneUnlocked.Remove(this, &CrimeManager::ZoneUnlocked);
}

void CrimeManager::OnStart() {
    const int opened = Brelvo::GetInt(BucketGameplay::LAST_AREA_UNLOCKED, -1);
    // The default of -1 makes the zone factor 0, which leaves startingCrimes alone. With 1.5 per
    // level, 2 to start and zone 1 opened last, the target is 3 + 2 = 5.
    m_numCrimes =
        static_cast<int>(Settings().crimesPerLevel * static_cast<float>(opened + 1)) + Settings().startingCrimes;
}

void CrimeManager::OnUpdate() {
    m_timer += Time::DeltaTime();
    if (m_timer > CRIME_TIME_DELAY) {
        m_timer = 0;
        if (GetNumActiveElements() < m_numCrimes) {
            CreateCrime();
        }
    }
}

void CrimeManager::CreateCrime() {
    const Ref<CityCrime> crime = GetElement();
    crime->Size = Settings().crimeMinDistance;
    crime->Object().SetPosition(GetPositionAvoidingTransforms());
    crime->Config({this, &CrimeManager::CrimeSolved});
    GameplayEvents::SendNewCrimeEvent(*crime);
}

void CrimeManager::CrimeSolved(CityCrime& crime) {
    ReturnElement(crime);
}

void CrimeManager::ZoneUnlocked(int order) {
    // One tap can open several zones and send lower orders after higher ones, so the larger target
    // wins.
    m_numCrimes = std::max(m_numCrimes, static_cast<int>(Settings().crimesPerLevel * static_cast<float>(order + 1)) +
                                            Settings().startingCrimes);
}

} // namespace pw

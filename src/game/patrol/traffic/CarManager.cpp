/*
 * Keeps the stretch of road around the patrol car stocked with traffic. Begin copies the level's
 * drivers and spawns the patrol car, then each road chunk adds cars through NextDriver and
 * SpawnCar within the level's limit. OnUpdate removes cars that are too far away, and the handlers
 * registered in OnCreate change speeds and drivers on game events. m_spawnedCars is the shared
 * record of live traffic; the patrol car is not in it and is reached through the static
 * s_currentCar, which must be set before a car can spawn.
 */
#include "game/patrol/traffic/CarManager.h"

#include "base/Log.h"
#include "base/math/Random.h"
#include "engine/fields/Fields.h"
#include "engine/resources/Template.h"
#include "game/common/GameplayEvents.h"
#include "game/common/LevelFlow.h"
#include "game/common/Tuning.h"
#include "game/patrol/drivers/Driver.h"
#include "game/patrol/drivers/HandOverManager.h"
#include "game/patrol/drivers/RandomDriverManager.h"
#include "game/patrol/player/PlayerCar.h"
#include "game/patrol/road/Road.h"
#include "game/patrol/road/RoadManager.h"
#include "game/patrol/traffic/Car.h"
#include "settings/patrol/ChaseSettings.h"
#include "settings/patrol/TrafficSettings.h"

namespace pw {

namespace {

// The reach is uneven: with the patrol car at z 1000, cars stay between 900 and 1600.
constexpr float DESPAWN_DISTANCE = 100;
constexpr float DESPAWN_DISTANCE_FORWARD = 600;
constexpr float CHASE_CAR_SPAWN_DISTANCE = 10;
constexpr float SPEED_CLEARMULTIPLE = 1.2f;
constexpr float TIME_WAITFORSLOWDOWN = 1;
constexpr float SAFE_DIST = 10;
constexpr int SAFE_BREAK = 10;

Static<Ref<PlayerCar>> s_currentCar;

float ZOf(const Component& car) {
    return car.Object().Position().z;
}

std::shared_ptr<PathwardenLevelData> PatrolLevel() {
    return LevelFlow::Get()->GetLevelData<PathwardenLevelData>();
}

std::shared_ptr<DriverData> RandomGoodDriver() {
    return RandomDriverManager::Instance()->GetRandomDriver(RandomDriverEnum::GOOD);
}

} // namespace

PW_REGISTER(CarManager);

void CarManager::Describe(Fields<CarManager>& fields) {
    fields.Add("cars", &CarManager::m_cars);
    fields.Add("playerCarParent", &CarManager::m_playerCarParent);
    fields.Add("roadManager", &CarManager::m_roadManager);
}

Ref<PlayerCar> CarManager::GetCurrentPlayerCar() {
    return *s_currentCar;
}

void CarManager::OnCreate() {
    GameplayEvents::GameStarted.Add(this, &CarManager::OnGameStarted);
    GameplayEvents::ForceCarsToSameSpeedEvent.Add(this, &CarManager::ForceCarsToSameSpeed);
    GameplayEvents::ClearRoadEvent.Add(this, [this] { StartRoutine(ClearRoad()); });
    GameplayEvents::StopCarsBehindPlayer.Add(this, &CarManager::StopCarsBehindPlayer);
    GameplayEvents::OverrideCars.Add(this, &CarManager::OverrideCars);
    GameplayEvents::ScannedCar.Add(this, &CarManager::OnScannedCar);
}

void CarManager::Begin() {
    m_spawnedCars.clear();
    // Takes a copy of the list, so Retire and the pool draws leave the level's own list whole.
    // This must come before SpawnPlayer, which already spawns traffic for the chunks that exist.
    m_drivers = PatrolLevel() ? PatrolLevel()->drivers : decltype(m_drivers)();
    m_pass = 0;
    DrawPoolDrivers();
    SpawnPlayer();
}

/// Fills the level's pool places with drivers from their pools. Each time the spawning starts the list again they are
/// drawn afresh, so that the drivers a level names by pool do not come back in the same order with the same records.
void CarManager::DrawPoolDrivers() {
    for (std::shared_ptr<DriverData>& driver : m_drivers) {
        if (driver && driver->randomDriver != RandomDriverEnum::NO_RANDOM) {
            driver = RandomDriverManager::Instance()->GetRandomDriver(driver->randomDriver);
        }
    }
    // A pool may yield no driver, and later code dereferences entries unchecked. Offenders who
    // have left the list are then forgotten too, since OnScannedCar weighs the number met against
    // the offenders still listed.
    std::erase(m_drivers, nullptr);
    std::erase_if(m_usedBadCars, [&](const auto& used) { return std::ranges::count(m_drivers, used) == 0; });
}

void CarManager::SpawnPlayer() {
    const auto level = PatrolLevel();
    if (!level) {
        return;
    }
    // s_currentCar has to be set before the chunks are filled, because SpawnCar takes its height
    // from the patrol car.
    PlayerCar& player =
        *(*s_currentCar = Instantiate(m_playerCarParent, Object())->GetComponentInChildren<PlayerCar>());
    Vec3 position = player.Object().Position();
    position.x = m_roadManager->GetLanePos(level->playerStartLane);
    player.Object().SetPosition(position);
    player.ConfigCar(nullptr, level->playerStartLane);
    for (const Ref<Road>& road : m_roadManager->GetChunks()) {
        ChunkSpawned(*road);
    }
}

void CarManager::ChunkSpawned(const Road& newRoad) {
    const auto level = PatrolLevel();
    if (!level) {
        return;
    }
    const auto scaled = [](int count) {
        return std::floor(RemoteTuning().trafficSettings->trafficDensity * static_cast<float>(count));
    };
    // With a density of 0.5, a limit of 20 and 8 cars present, room is 10 - 8 = 2. It goes
    // negative when cars exceed the limit, and the clamp below turns that into no cars.
    const float room = scaled(level->maxCarsAllowedToSpawn) - static_cast<float>(m_spawnedCars.size());
    constexpr float MOST_PER_CHUNK = 100; // whatever density is served
    for (auto count = static_cast<int>(Clamp(std::min(scaled(level->carsToSpawnPerChunk), room), 0, MOST_PER_CHUNK));
         count > 0; --count) {
        SpawnCar(newRoad);
    }
}

void CarManager::SpawnCar(const Road& road) {
    const std::shared_ptr<DriverData> data = NextDriver();
    if (!data) {
        return;
    }
    const bool overtakes = data->speedFromBehind && WillBePursued(data->specialDriver);
    // Off the list, this entry is not handed out again until Begin refills it; data still keeps
    // the driver alive here.
    if (overtakes || (data->carModelOverride && LocalTuning().removeOverrideCarsOnceUsed)) {
        Retire(data);
    }
    Car& car = *Instantiate<Car>(data->carModelOverride ? data->carModelOverride : GetRandomCar(), Object());
    const float speed = Random::Range(data->minMaxSpeed.x, data->minMaxSpeed.y);
    m_gameStarted ? car.SetSpeed(speed) : car.SetSpawnSpeed(speed);

    const auto [lane, x] = overtakes ? LaneBesidePlayer() : m_roadManager->GetRandomLane();
    const Vec3 player = GetCurrentPlayerCar()->Object().Position();
    const float z = overtakes ? player.z - CHASE_CAR_SPAWN_DISTANCE : FreeSpotOn(road);
    car.Object().SetPosition({x + car.GetLaneOffset(false), player.y, z});
    car.ConfigCar(data, lane);
    // ForceCarsToSameSpeed reached only the cars present at that time, so a later one takes on the
    // held speed here.
    if (m_forcedSpeed) {
        car.ForceSpeedToMatchPlayer(true, *m_forcedSpeed);
    }
    if (overtakes && data->specialDriver == DriverData::SpecialDrivers::ROBBER) {
        SetRobberLoose(car);
    }
    m_spawnedCars.emplace_back(car);
    ++m_spawnIndex;
}

/// Passes over an offender who has been met, and over the first entry, which is kept for robber levels.
std::shared_ptr<DriverData> CarManager::NextDriver() {
    if (m_drivers.empty()) {
        return nullptr;
    }
    // With 12 drivers, index 12 is the start of pass 1. Retire shortens the list, so a pass can
    // also turn earlier: index 11 over 11 entries gives 1 as well.
    if (const std::size_t pass = m_spawnIndex / m_drivers.size(); pass != m_pass) {
        m_pass = pass;
        DrawPoolDrivers();
        if (m_drivers.empty()) {
            return nullptr;
        }
    }
    // Worked out anew after each step. On a level without a robber, with 5 drivers, index 4 and
    // that driver already met, the index goes to 5, which is entry 0, then to 6, and entry 1 is
    // returned.
    const auto index = [&] { return m_spawnIndex % m_drivers.size(); };
    if (std::ranges::count(m_usedBadCars, m_drivers[index()]) > 0) {
        ++m_spawnIndex;
    }
    if (index() == 0 && !LevelFlow::Get()->IsRobberLevel()) {
        ++m_spawnIndex;
    }
    return m_drivers[index()];
}

void CarManager::Retire(const std::shared_ptr<DriverData>& driver) {
    // The driver must be in the list, since erasing at the end iterator is undefined.
    m_drivers.erase(std::ranges::find(m_drivers, driver));
}

float CarManager::FreeSpotOn(const Road& road) const {
    float z = Random::Range(road.GetStartPos().z, road.GetEndPos().z);
    // Steps forward by 10 at most 11 times, then settles for the spot reached even if it is taken,
    // so a crowded road cannot hold the loop. The spot can thus lie up to 110 units past the first
    // draw.
    for (int moves = 0; moves <= SAFE_BREAK && ZPosContainsCar(z); ++moves) {
        z += SAFE_DIST;
    }
    return z;
}

/// A car from behind is far faster than the patrol car, so it comes up in another lane, never through it.
std::pair<int, float> CarManager::LaneBesidePlayer() const {
    const int lanes = m_roadManager->NumberOfLanes();
    if (lanes < 2) {
        return m_roadManager->GetRandomLane();
    }
    const int own = GetCurrentPlayerCar()->GetCurrentLane();
    int lane = Random::Range(0, lanes - 1);
    // Shifting from the own lane upward leaves that lane out: with three lanes and the patrol car
    // in 1, a draw of 0 stays 0 and a draw of 1 becomes 2.
    lane += lane >= own ? 1 : 0;
    return {lane, m_roadManager->GetLanePos(lane)};
}

void CarManager::SetRobberLoose(Car& car) {
    car.TryToEscape(false);
    car.MarkAsChase(true);
    car.SetAsRobber(true);
    GetCurrentPlayerCar()->StopLaneChangingUntilRobber();
    if (m_gameStarted) {
        car.SetSpeed(RemoteTuning().chaseSettings->suspectChaseSpeed);
    } else {
        car.SetSpawnSpeed(LocalTuning().chaseCarStartSpeed);
    }
}

std::shared_ptr<Template> CarManager::GetRandomCar() const {
    return Random::Pick(m_cars);
}

bool CarManager::ZPosContainsCar(float z) const {
    // Looks at z alone, so a car in any lane blocks the spot, and a distance of exactly 10 counts
    // as taken.
    return std::ranges::any_of(m_spawnedCars,
                               [z](const Ref<Car>& car) { return std::abs(z - ZOf(*car)) <= SAFE_DIST; });
}

void CarManager::OnUpdate() {
    const Ref<PlayerCar> player = GetCurrentPlayerCar();
    std::erase(m_spawnedCars, nullptr);
    // Runs backwards because Despawn erases from the same list: the cars that shift down have been
    // looked at already. Without a patrol car none is despawned.
    for (std::size_t index = m_spawnedCars.size(); player && index-- > 0;) {
        Car& car = *m_spawnedCars[index];
        const bool isOutOfReach =
            ZOf(car) < ZOf(*player) - DESPAWN_DISTANCE || ZOf(car) > ZOf(*player) + DESPAWN_DISTANCE_FORWARD;
        // The stored car stays however far off it is; ClearUsedCars is what removes it.
        if (isOutOfReach && &car != HandOverManager::Instance()->StoredCar()) {
            Despawn(car);
        }
    }
}

void CarManager::ClearUsedCars() {
    Car* stored = HandOverManager::Instance()->StoredCar();
    if (stored && std::ranges::count(m_spawnedCars, stored, &Ref<Car>::Get) > 0) {
        Despawn(*stored);
        HandOverManager::Instance()->StoreCar(nullptr);
    }
}

void CarManager::Despawn(Car& car) {
    car.Object().Destroy();
    std::erase(m_spawnedCars, &car);
}

void CarManager::OnGameStarted() {
    m_gameStarted = true;
    for (const Ref<Car>& car : m_spawnedCars) {
        car->OnGameStarted();
    }
}

void CarManager::ForceCarsToSameSpeed(bool force, float speed) {
    for (const Ref<Car>& car : m_spawnedCars) {
        car->ForceSpeedToMatchPlayer(force, speed);
    }
    if (const Ref<PlayerCar> player = GetCurrentPlayerCar()) {
        player->ForceSpeedToMatchPlayer(force, speed);
    }
    m_forcedSpeed = force ? std::optional(speed) : std::nullopt;
}

void CarManager::StopCarsBehindPlayer(Car& targetCar) {
    for (const Ref<Car>& car : m_spawnedCars) {
        if (car != &targetCar && ZOf(*car) <= ZOf(*GetCurrentPlayerCar())) {
            car->ForceSpeedToMatchPlayer(true, 0);
        }
    }
    m_forcedSpeed.reset();
}

/// What is behind the suspect stops at once, and what is ahead drives clear first.
Routine CarManager::ClearRoad() {
    const Ref<Car> suspect = HandOverManager::Instance()->StoredCar();
    std::vector<Ref<Car>> leaving;
    for (const Ref<Car>& car : m_spawnedCars) {
        if (ZOf(*car) > ZOf(*suspect)) {
            car->SetNewSpeed(car->GetCurrentSpeed() * SPEED_CLEARMULTIPLE);
            leaving.push_back(car);
        } else if (car != suspect) {
            car->SetSpeed(0);
        }
    }
    co_await Seconds(TIME_WAITFORSLOWDOWN);
    // Cars may have been despawned during the wait, so each reference is checked before use.
    for (Car* car : leaving) {
        if (car) {
            car->SetSpeed(0);
        }
    }
}

void CarManager::OnScannedCar(Car& scannedCar) {
    if (!IsBadDriver(scannedCar.CarDriver()->crimes)) {
        return;
    }
    m_usedBadCars.push_back(scannedCar.GetDriverData());
    // Once as many have been recorded as the list has offenders, all may come round again: with
    // three offenders, the third one scanned empties the record.
    if (std::ssize(m_usedBadCars) >=
        std::ranges::count_if(m_drivers, [](const auto& data) { return IsBadDriver(data->crimes); })) {
        m_usedBadCars.clear();
    }
}

std::shared_ptr<DriverData> CarManager::GrabDriverDataForOverride() const {
    const auto found = std::ranges::find_if(m_drivers, [&](const std::shared_ptr<DriverData>& data) {
        return IsBadDriver(data->crimes) && data->specialDriver == DriverData::SpecialDrivers::NONE &&
               std::ranges::count(m_usedBadCars, data) == 0 &&
               !(data->characterOverride && LocalTuning().removeOverrideCarsOnceUsed);
    });
    return found == m_drivers.end() ? nullptr : *found;
}

/// Puts an offender in this car, and someone harmless in any other that the same offender was driving.
void CarManager::OverrideCars(Car& carToReplace) {
    Log::Info("Replacing driver");
    std::shared_ptr<DriverData> data = GrabDriverDataForOverride();
    if (!data) {
        // Finding nobody may only mean that all have been met, so the record is emptied and the
        // search runs once more before a harmless driver is used instead.
        m_usedBadCars.clear();
        data = GrabDriverDataForOverride();
    }
    if (!data) {
        Log::Info("Can not find a driver to use, using random");
        data = RandomGoodDriver();
    }
    if (!data) {
        return;
    }
    // Must run before the override below: afterwards carToReplace would itself match data and be
    // given a harmless driver.
    for (const Ref<Car>& car : m_spawnedCars) {
        if (const auto standIn = car->GetDriverData() == data ? RandomGoodDriver() : nullptr) {
            car->OverrideCar(standIn);
        }
    }
    carToReplace.OverrideCar(data);
    GameplayEvents::SendCarOverridden(carToReplace);
}

} // namespace pw

#pragma once

#include "engine/scene/Component.h"
#include "game/common/levels/DriverData.h"

namespace pw {

class Car;
class PlayerCar;
class Road;
class RoadManager;

/// Fills the road with traffic, takes away what has fallen out of sight, and carries out the orders that concern
/// every car. It also makes the patrol car.
class CarManager : public Component {
public:
    static void Describe(Fields<CarManager>& fields);
    static Ref<PlayerCar> GetCurrentPlayerCar();
    static bool IsBadDriver(std::span<const Crime> crimes) { return WorstCrime(crimes) != CrimeType::GOOD; }

    /// Draws the level's drivers, and places the patrol car and the first traffic.
    void Begin();
    void SpawnPlayer();
    void ChunkSpawned(const Road& newRoad);
    void SpawnCar(const Road& road);
    /// Takes away the car that was last dealt with.
    void ClearUsedCars();

    std::shared_ptr<Template> GetRandomCar() const;
    /// The templates that traffic is drawn from.
    const std::vector<std::shared_ptr<Template>>& Cars() const { return m_cars; }
    bool ZPosContainsCar(float z) const;
    /// An ordinary offender of this level that the player has not met, or none.
    std::shared_ptr<DriverData> GrabDriverDataForOverride() const;
    const std::vector<Ref<Car>>& SpawnedCars() const { return m_spawnedCars; }

private:
    void OnCreate() override;
    void OnUpdate() override;

    void OnGameStarted();
    void ForceCarsToSameSpeed(bool force, float speed);
    void StopCarsBehindPlayer(Car& targetCar);
    Routine ClearRoad();
    void OnScannedCar(Car& scannedCar);
    void OverrideCars(Car& carToReplace);

    std::shared_ptr<DriverData> NextDriver();
    void Retire(const std::shared_ptr<DriverData>& driver);
    void DrawPoolDrivers();
    float FreeSpotOn(const Road& road) const;
    std::pair<int, float> LaneBesidePlayer() const;
    void SetRobberLoose(Car& car);
    void Despawn(Car& car);

    std::vector<std::shared_ptr<Template>> m_cars;
    std::shared_ptr<Template> m_playerCarParent;
    Ref<RoadManager> m_roadManager;

    std::vector<std::shared_ptr<DriverData>> m_drivers;
    std::vector<std::shared_ptr<DriverData>> m_usedBadCars;
    std::vector<Ref<Car>> m_spawnedCars;
    std::size_t m_spawnIndex = 0;
    /// How many times the spawning has gone through the driver list.
    std::size_t m_pass = 0;
    /// The speed that all traffic is held to, new cars included.
    std::optional<float> m_forcedSpeed;
    bool m_gameStarted = false;
};

} // namespace pw

#pragma once

#include "engine/scene/Component.h"
#include "game/common/Minigame.h"
#include "game/common/levels/DriverData.h"
#include "kit/StateMachine.h"

namespace pw {

class AnimatorHelper;
class CarBrain;
class CharacterController;
class DoorController;
struct Driver;
class NumberPlate;
class Outline;

/// Every vehicle on the road. It drives along +z at a speed that eases towards a target, and steers towards an x; on
/// top of that it can be slowed, let go, pulled over, rammed, chased, parked and sent off. Its work is divided among
/// Car.cpp (set-up and speed), CarSteering.cpp (the physics step and lanes) and CarSuspect.cpp (orders and hits).
class Car : public Component, public IPausable {
public:
    enum class State { FORWARD, STOP, LET_GO, FOLLOW, DRIVE_OFF, MAX };
    enum class CarTypes { TRUCK, SEDAN, SUV, POLICE, CARTWO, CARTHREE, CARELEVEN };

    static void Describe(Fields<Car>& fields);

    /// The patrol car has no data, and so no driver.
    void ConfigCar(std::shared_ptr<DriverData> driverData, int currentLane);
    void ConfigCar(const DriverData& driverData);
    void SetDriver(std::shared_ptr<Driver> driver) { m_carDriver = std::move(driver); }
    void OverrideCar(std::shared_ptr<DriverData> driverDataToUse);
    /// The car keeps the patrol's pace until the game starts, and then takes this speed.
    void SetSpawnSpeed(float speed);
    void OnGameStarted();
    void MarkAsChase(bool chaseCar) { m_chaseCar = chaseCar; }

    void SetAsRobber(bool robber) { Show(m_moneyVFX, robber); }
    void SetChaseSpotlight(bool on) { Show(m_chaseSpotlight, on); }
    void SetFlipSpotlight(bool on) { Show(m_flipSpotlight, on); }
    void EnableTarget(bool shown) { Show(m_target, shown); }
    void TurnOffSkidMarks() { Show(m_skidMark, false); }
    void ToggleOutline(bool show);

    /// At once.
    void SetSpeed(float speed) { m_speed = m_targetSpeed = speed; }
    void ChangeSpeed(float targetSpeed, bool force = false);
    void SetNewSpeed(float targetSpeed) { m_targetSpeed = targetSpeed; }
    void SetAcceleration(float acceleration) { m_acceleration = acceleration; }
    float GetCurrentSpeed() const { return m_speed; }
    float GetTargetSpeed() const { return m_targetSpeed; }
    /// How fast the car goes along the road, once it has slowed for what is ahead of it.
    float Pace() const;
    /// True allows random changes.
    void StopRandomSpeed(bool randomSpeed) { m_allowRandomSpeedChange = randomSpeed; }
    /// Only a car that is simply driving along obeys.
    void ForceSpeedToMatchPlayer(bool force, float speed);
    void ForceToDefaultSpeed();
    void OrderCarToSlowDown();
    void ResetSpeedChangeTime();
    void TryChangeRandomSpeed();
    void ForceRandomSpeedChange();

    int GetCurrentLane() const { return m_currentLane; }
    /// One lane towards that one.
    void Move(int targetLane);
    /// All the way to the roadside beside that lane.
    void GoToLane(int lane) { m_targetLane = lane; }
    /// A smooth change to that lane.
    void SetSteeringTarget(int lane);
    /// Makes the lane that the car is in its own, whichever it last chose, and steers for its middle.
    void TakeLane(int lane);
    void OnUpdateTarget(float x) { m_xTarget = x; }
    virtual float GetLaneOffset(bool extremeSide) const;
    void StopSwerving() { m_canSwerve = false; }

    /// The driver has been let go: most roll to a stop, and those worth a pursuit bolt.
    void ScanComplete();
    void TryToEscape(bool driveDangerously);
    void SetTargetCar(Ref<Car> target);
    void LettingTargetCarGo();
    void OrderCarToStop();
    void DriveOff();
    void LockMovement();
    Ref<CharacterController> SetIdleAndSpawnCharacter();
    void OpenWindow(Callback<> onComplete);

    /// True when this hit crashed the car.
    bool HandleBeingHit(bool forceCrash, bool playSideCrashAnimation, bool ramming);
    void HandleChaseSmash();
    void SpawnHitVFX(Vec3 position, SceneObject* parent = nullptr) const;

    void Play() final { OnPlay(); }
    void Pause() final;

    const std::shared_ptr<Driver>& CarDriver() const { return m_carDriver; }
    const std::shared_ptr<DriverData>& GetDriverData() const { return m_driverData; }
    CarTypes CarType() const { return m_carType; }
    const std::shared_ptr<Template>& CloseUp() const { return m_closeUp; }
    Ref<SceneObject> CarHolder() const { return m_carHolder; }
    const std::vector<Ref<SceneObject>>& SteeringWheels() const { return m_steeringWheels; }
    Ref<Collider> GetCollider() const;
    Ref<CarBrain> Brain() const { return m_carBrain; }
    Ref<CharacterController> Character() const { return m_character; }
    bool Crashed() const { return m_hasCrashed; }
    bool IsChaseCar() const { return m_chaseCar; }
    bool IsStopping() const { return m_state.IsState(State::STOP); }
    virtual bool IsAcceleratorPressed() const { return false; }

protected:
    static constexpr float STOPPING_SPEED = 1;
    static constexpr float WHEEL_ROT_SPEED = 50; // degrees a frame, while driving off
    static constexpr float FORCE_CHANGE_LANE_AFTER_X_SECONDS_IN_SAFE_ZONE = 3;

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnPhysicsStep() override;
    void OnTriggerEnter(Collider& other) override;
    virtual void OnPlay();
    virtual void RotateWheels(float speed);
    virtual void DriveOffWheelRot();

    void KeepSafeDistance();
    void DriveForward();
    void SteerToRoadside();

    Ref<CarBrain> m_carBrain;

    Ref<Car> m_targetCar;
    float m_speed = 0;
    bool m_shouldMove = true;
    bool m_isBraking = false;
    /// Set while a turn is under way, and for good once the car has reached the roadside.
    bool m_isMovingLanes = false;
    /// The car's stop has been reported.
    bool m_gameOverSent = false;

private:
    static void Show(SceneObject* part, bool shown);

    void OnLateUpdate() override;
    void OnDestroy() override;

    void AllowSpeedChanges(bool allow) { m_allowSpeedChange = m_allowRandomSpeedChange = allow; }
    float RandomDriverSpeed() const;
    bool DriverIs(DriverData::SpecialDrivers trait) const;
    float DistanceAheadFactor() const;
    /// Whether a car is in this one's lane within the room that it keeps behind it.
    bool HasCarCloseBehind() const;
    bool IsHeldUpBy(const Car* other) const;
    float Swerve() const;
    void WaitForPursuer();
    void MakeWayForChase();
    void StopWhenSlow();
    void Crash();
    void SwapInCloseUp();
    void PlayDriveAnimation();
    void SetWheelAngle(float degrees);
    Routine DangerousManeuver();
    Routine GlideTo(float x);
    Routine Turn(float side);
    Routine TurnTo(float yaw);

    std::vector<Ref<SceneObject>> m_wheels;
    std::vector<Ref<SceneObject>> m_steeringWheels;
    Ref<SceneObject> m_characterSpawnPoint;
    Ref<NumberPlate> m_numberPlate;
    float m_safeDistance = 6;
    LayerMask m_sightLayer;
    /// What stands in for the driver's figure until the car is parked.
    Ref<SceneObject> m_tempCharacter;
    CarTypes m_carType = CarTypes::SEDAN;
    Ref<SceneObject> m_carHolder;
    /// A template with a CarCloseUp; without one, the car is questioned as it is.
    std::shared_ptr<Template> m_closeUp;
    Ref<DoorController> m_doorController;
    Ref<SceneObject> m_skidMark;
    std::string m_animIdle = "Idle";
    std::string m_animDrive;
    Ref<SceneObject> m_target;
    Ref<Outline> m_outline;
    Ref<SceneObject> m_moneyVFX;
    std::shared_ptr<Template> m_ramHitVFX;
    bool m_isTank = false;
    Ref<SceneObject> m_chaseSpotlight;
    Ref<SceneObject> m_flipSpotlight;

    StateMachine m_state{State::MAX};
    Ref<Minigame> m_minigame;
    Ref<AnimatorHelper> m_animatorHelper;
    Ref<CharacterController> m_character;
    std::shared_ptr<Driver> m_carDriver;
    std::shared_ptr<DriverData> m_driverData;

    float m_spawnSpeed = 0;
    float m_targetSpeed = 2;
    float m_acceleration = 0;
    float m_speedChangeTime = 0;
    float m_normalisedSafeDistance = 1;
    float m_normalisedDistanceInFrontOfPlayer = 1;
    float m_safeZoneTimer = FORCE_CHANGE_LANE_AFTER_X_SECONDS_IN_SAFE_ZONE;
    bool m_isSpeedBeingForced = false;
    bool m_allowSpeedChange = true;
    bool m_allowRandomSpeedChange = true;

    int m_currentLane = 0;
    int m_targetLane = -1;
    float m_xTarget = 0;
    float m_drivingTime = 0;
    float m_wheelRot = 0;
    bool m_hasSetMovePosition = false;
    bool m_canSwerve = true;
    bool m_dangerousManeuver = false;

    int m_hitcount = 0;
    bool m_hasCrashed = false;
    /// Dealt with by the scanner or, for a chase car, offered for a pursuit.
    bool m_scanned = false;
    bool m_chaseCar = false;
    /// The car last asked to move out of this chase car's way.
    Ref<Car> m_givingWay;

    Vec3 m_driveOffOrigin{0};
    Vec3 m_driveOffTarget{0};
    float m_driveOffDelta = 0;
};

} // namespace pw

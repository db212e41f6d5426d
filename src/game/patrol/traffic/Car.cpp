/*
 * Sets a car up and decides which speed it aims for. A spawned car is configured with a driver,
 * held at the patrol's pace by SetSpawnSpeed and released by OnGameStarted. Two flags guard the
 * speed: m_allowSpeedChange blocks unforced calls of ChangeSpeed, and m_allowRandomSpeedChange
 * blocks the countdown to a drunk driver's next change. SetSpeed ignores both, which is why
 * pausing and orders can rely on it.
 */
#include "game/patrol/traffic/Car.h"

#include "base/math/Random.h"
#include "engine/fields/Fields.h"
#include "engine/physics/Collider.h"
#include "engine/render/renderers/Outline.h"
#include "engine/resources/Template.h"
#include "engine/scene/Time.h"
#include "game/common/GameplayEvents.h"
#include "game/common/Tuning.h"
#include "game/common/audio/AudioPlayer.h"
#include "game/patrol/drivers/Driver.h"
#include "game/patrol/road/TooMuchZ.h"
#include "game/patrol/scanner/NumberPlate.h"
#include "game/patrol/traffic/CarBrain.h"
#include "game/patrol/traffic/DoorController.h"
#include "kit/AnimatorHelper.h"
#include "kit/tween/CoroutineUtils.h"

namespace pw {

PW_REGISTER(Car);

void Car::Describe(Fields<Car>& fields) {
    fields.Add("wheels", &Car::m_wheels);
    fields.Add("steeringWheels", &Car::m_steeringWheels);
    fields.Add("characterSpawnPoint", &Car::m_characterSpawnPoint);
    fields.Add("numberPlate", &Car::m_numberPlate);
    fields.Add("carBrain", &Car::m_carBrain);
    fields.Add("safeDistance", &Car::m_safeDistance);
    fields.Add("sightLayer", &Car::m_sightLayer);
    fields.Add("tempCharacter", &Car::m_tempCharacter);
    fields.Add("carType", &Car::m_carType);
    fields.Add("carHolder", &Car::m_carHolder);
    fields.Add("closeUp", &Car::m_closeUp);
    fields.Add("doorController", &Car::m_doorController);
    fields.Add("skidMark", &Car::m_skidMark);
    fields.Add("animIdle", &Car::m_animIdle);
    fields.Add("animDrive", &Car::m_animDrive);
    fields.Add("target", &Car::m_target);
    fields.Add("outline", &Car::m_outline);
    fields.Add("moneyVFX", &Car::m_moneyVFX);
    fields.Add("ramHitVFX", &Car::m_ramHitVFX);
    fields.Add("isTank", &Car::m_isTank);
    fields.Add("chaseSpotlight", &Car::m_chaseSpotlight);
    fields.Add("flipSpotlight", &Car::m_flipSpotlight);
}

void Car::OnCreate() {
    // A pursuit comes and goes, whereas its traffic stays on the patrol's road.
    m_minigame = GetComponentInParent<Minigame>();
    m_animatorHelper = GetComponent<AnimatorHelper>();
    m_state.RegisterState(State::LET_GO, {}, {this, &Car::StopWhenSlow});
    m_state.SetState(State::FORWARD);
    TooMuchZ::ShiftWithTheWorld(*this);
}

void Car::OnStart() {
    if (m_minigame) {
        m_minigame->RegisterPausable(*this);
    }
    // This replaces an acceleration that was set before the car started.
    m_acceleration = LocalTuning().accelSpeed;
    EnableTarget(false);
    PlayDriveAnimation();
}

void Car::OnUpdate() {
    m_state.Update();
}

void Car::OnDestroy() {
    if (m_minigame) {
        m_minigame->RemovePausable(*this);
    }
    // A chase car that goes away before it was dealt with counts as a failed chase.
    if (m_chaseCar && !m_scanned) {
        GameplayEvents::SendChaseFailedEvent();
    }
}

void Car::Pause() {
    // Setting the current and the target speed together stops the car without easing. The flag
    // then keeps ChangeSpeed from starting it again unless forced.
    SetSpeed(0);
    m_allowSpeedChange = false;
}

void Car::OnPlay() {
    // Other cars accept speed changes again, while a chase car keeps the flag as it was. One that
    // Pause has closed therefore goes on ignoring unforced changes.
    m_allowSpeedChange = m_allowSpeedChange || !m_chaseCar;
    // A car without a driver has no speed range to draw from, so its speed is left alone.
    if (m_carDriver) {
        SetSpeed(RandomDriverSpeed());
    }
    m_gameOverSent = false;
}

void Car::ConfigCar(std::shared_ptr<DriverData> driverData, int currentLane) {
    // Steering for where it already stands keeps the car from drifting at once, so it must be in
    // position before this call.
    m_xTarget = Object().Position().x;
    m_currentLane = currentLane;
    ResetSpeedChangeTime();
    m_driverData = std::move(driverData);
    if (m_driverData) {
        ConfigCar(*m_driverData);
    }
}

void Car::ConfigCar(const DriverData& driverData) {
    m_carDriver = std::make_shared<Driver>(driverData, *this);
    m_numberPlate->Config(m_carDriver);
}

void Car::OverrideCar(std::shared_ptr<DriverData> driverDataToUse) {
    // The new driver is built from the old one and the new data, so the car must have a driver
    // already. The plate is configured again because it was given the old driver.
    m_carDriver = std::make_shared<Driver>(*m_carDriver, *driverDataToUse);
    m_numberPlate->Config(m_carDriver);
    m_driverData = std::move(driverDataToUse);
}

void Car::SetSpawnSpeed(float speed) {
    m_spawnSpeed = speed;
    // A car already marked as a chase car ignores this and only remembers its spawn speed.
    ForceSpeedToMatchPlayer(true, LocalTuning().defaultPlayerSpeed);
}

void Car::OnGameStarted() {
    ForceSpeedToMatchPlayer(false, m_spawnSpeed);
    // Releasing the car does not use the speed passed to it, so the spawn speed is set here. This
    // also reaches chase cars, which the call above skips.
    SetSpeed(m_spawnSpeed);
    if (DriverIs(DriverData::SpecialDrivers::ROBBER)) {
        StartRoutine(CoroutineUtils::Delay(LocalTuning().bankRobberTyreAudioWait,
                                           [] { AudioPlayer::Play(AudioPlayer::Sounds::PURSUIT_BANK_ROBBER_CAR); }));
    }
}

void Car::Show(SceneObject* part, bool shown) {
    // The parts are optional, and a car without one ignores the request.
    if (part) {
        part->SetActive(shown);
    }
}

void Car::ToggleOutline(bool show) {
    constexpr float OUTLINE_VALUE = 2.3f;
    if (m_outline) {
        m_outline->SetWidth(show ? OUTLINE_VALUE : 0);
    }
}

Ref<Collider> Car::GetCollider() const {
    return GetComponent<Collider>();
}

bool Car::DriverIs(DriverData::SpecialDrivers trait) const {
    return m_carDriver && m_carDriver->Is(trait);
}

void Car::PlayDriveAnimation() {
    if (!m_animDrive.empty()) {
        m_animatorHelper->Play(m_animDrive);
    }
}

void Car::ChangeSpeed(float targetSpeed, bool force) {
    // Only the target moves here, while SetSpeed changes the current speed too.
    if (m_allowSpeedChange || force) {
        m_targetSpeed = targetSpeed;
    }
}

void Car::ForceSpeedToMatchPlayer(bool force, float speed) {
    const bool isSimplyDriving = m_state.IsState(State::FORWARD) || m_state.IsState(StateMachine::NO_STATE);
    if (m_chaseCar || !isSimplyDriving) {
        return;
    }
    m_isSpeedBeingForced = force;
    m_carBrain->AllowMovement(!force);
    // Releasing switches both permissions on, whatever they were before, including random changes
    // turned off through StopRandomSpeed.
    AllowSpeedChanges(!force);
    if (force) {
        SetSpeed(speed);
    } else {
        m_speedChangeTime = 0;
    }
}

void Car::ForceToDefaultSpeed() {
    SetSpeed(LocalTuning().defaultPlayerSpeed);
}

// Unlike ForceSpeedToMatchPlayer, this works in every state and on chase cars too.
void Car::OrderCarToSlowDown() {
    AllowSpeedChanges(false);
    m_carBrain->AllowMovement(false);
    ForceToDefaultSpeed();
}

// Needs a driver, so callers check for one first.
float Car::RandomDriverSpeed() const {
    return Random::Range(m_carDriver->minMaxSpeed.x, m_carDriver->minMaxSpeed.y);
}

void Car::ResetSpeedChangeTime() {
    m_speedChangeTime = Random::Range(LocalTuning().minSpeedChangeTime, LocalTuning().maxSpeedChangeTime);
}

void Car::TryChangeRandomSpeed() {
    // Only a timer above zero counts down. With 0.5 seconds left and frames of 0.2, the third
    // frame takes it below zero and triggers the change, which draws a new wait.
    if (DriverIs(DriverData::SpecialDrivers::DRUNK) && m_allowRandomSpeedChange && m_speedChangeTime > 0) {
        m_speedChangeTime -= Time::DeltaTime();
        if (m_speedChangeTime <= 0) {
            ForceRandomSpeedChange();
        }
    }
}

void Car::ForceRandomSpeedChange() {
    // Without a driver the target speed is proposed again, so nothing changes.
    const float speed = m_carDriver ? RandomDriverSpeed() : m_targetSpeed;
    if (!m_carBrain->IsClear(speed > m_targetSpeed ? CarBrain::Direction::FORWARD : CarBrain::Direction::BACK)) {
        ChangeSpeed(speed);
    }
    // The wait restarts whether or not the speed was changed.
    ResetSpeedChangeTime();
}

} // namespace pw

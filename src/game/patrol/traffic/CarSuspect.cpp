/*
 * Handles what happens to a traffic car once the police deal with it: the scan verdict, the order
 * to stop, rams and crashes, and the close-up at the roadside. Much of it works by setting shared
 * fields such as the state, the target speed and the movement flags, while driving off moves the
 * object directly. Rams come in through the trigger and pass through the hit handler, which shares
 * one crash flag with the chase smash, so a car crashes once. The close-up has to be in place
 * before the character is spawned, because it replaces the seat, the wheels and the door
 * controller.
 */
#include "base/math/Random.h"
#include "engine/physics/Collider.h"
#include "engine/resources/Template.h"
#include "engine/scene/Time.h"
#include "game/common/Tuning.h"
#include "game/common/audio/AudioPlayer.h"
#include "game/patrol/drivers/CharacterController.h"
#include "game/patrol/drivers/Driver.h"
#include "game/patrol/drivers/FigureLook.h"
#include "game/patrol/player/PlayerCar.h"
#include "game/patrol/road/RoadManager.h"
#include "game/patrol/scanner/NumberPlate.h"
#include "game/patrol/traffic/Car.h"
#include "game/patrol/traffic/CarBrain.h"
#include "game/patrol/traffic/CarCloseUp.h"
#include "game/patrol/traffic/DoorController.h"
#include "game/patrol/traffic/RandomPaint.h"
#include "kit/AnimatorHelper.h"
#include "kit/tween/AutoExtensions.h"
#include "settings/patrol/ChaseSettings.h"

namespace pw {

namespace {
constexpr float STOPPING_TIME = 1;
constexpr float DISTANCE_DRIVEOFF = 20;
constexpr float TIME_DRIVEOFF = 5;

constexpr std::string_view ANIM_IDLE = "Idle";
constexpr std::string_view ANIM_CAR_HIT = "Car Hit";
constexpr std::string_view ANIM_CAR_HIT_REAR = "Car Hit Rear";
constexpr std::string_view ANIM_CARHIT_CHANGELANE = "CarHit-ChangeLane";
constexpr std::string_view ANIM_CARHIT_CHANGELANERIGHT = "CarHit-ChangeLaneRight";
constexpr std::string_view ANIM_CAR_FLIP = "Car_Flip";
} // namespace

void Car::ScanComplete() {
    m_scanned = true;
    if (WillBePursued(m_carDriver->specialDriver)) {
        // Held to the traffic's pace it would stay ahead for good, with a dead plate hiding the live ones.
        m_chaseCar = true;
        m_acceleration = LocalTuning().suspectChaseAccel;
        // Overrides the pace with double the tuned chase speed, so a setting of 30 gives a target
        // of 60.
        m_targetSpeed = 2 * RemoteTuning().chaseSettings->suspectChaseSpeed;
        TryToEscape(true);
    } else {
        m_state.SetState(State::LET_GO);
        m_targetSpeed = 0;
        PlayDriveAnimation();
    }
}

void Car::StopWhenSlow() {
    // Once the game over has been sent, a slow car no longer switches to STOP here.
    if (m_speed < STOPPING_SPEED && !m_gameOverSent) {
        m_state.SetState(State::STOP);
        m_shouldMove = false;
    }
}

void Car::TryToEscape(bool driveDangerously) {
    m_carBrain->AllowMovement(true);
    AllowSpeedChanges(false);
    m_dangerousManeuver = driveDangerously;
    m_numberPlate->SetAsScanned();
}

void Car::SetTargetCar(Ref<Car> target) {
    m_state.SetState(State::FOLLOW);
    m_carBrain->AllowMovement(false);
    m_targetCar = target;
}

// Undoes SetTargetCar: the state, the target and the brain's freedom to move all go back together.
// The speed is reset as well, to the default player speed, with random changes left off.
void Car::LettingTargetCarGo() {
    m_state.SetState(State::FORWARD);
    m_targetCar = nullptr;
    m_carBrain->AllowMovement(true);
    m_allowSpeedChange = true;
    m_allowRandomSpeedChange = false;
    m_targetSpeed = LocalTuning().defaultPlayerSpeed;
}

void Car::OrderCarToStop() {
    m_isBraking = true;
    m_dangerousManeuver = false;
    AllowSpeedChanges(false);
    m_carBrain->AllowMovement(false);
    // From a middle lane it rolls on for a moment, to reach the roadside.
    if (m_currentLane > 0 && m_currentLane < RoadManager::Instance()->NumberOfLanes() - 1) {
        AutoExtensions::AutoLerpTo(m_targetSpeed, 0, STOPPING_TIME, {this, &Car::SetNewSpeed});
    } else {
        m_targetSpeed = 0;
    }
    StopAllRoutines();
}

// Fixes both ends of a straight path along the way the car faces now. OnLateUpdate then slides the
// car between them, so the origin, target and timer must be set afresh for each departure.
void Car::DriveOff() {
    m_driveOffOrigin = Object().Position();
    m_driveOffTarget = m_driveOffOrigin + Object().Forward() * DISTANCE_DRIVEOFF;
    m_driveOffDelta = 0;
    m_state.SetState(State::DRIVE_OFF);
}

void Car::OnLateUpdate() {
    if (m_state.IsState(State::DRIVE_OFF)) {
        m_driveOffDelta += Time::DeltaTime();
        // Works from the fixed ends and the total time, so frame length adds no drift: after 2.5
        // of the 5 seconds the ratio is 0.5 and the car is 10 units out.
        Object().SetPosition(Lerp(m_driveOffOrigin, m_driveOffTarget, m_driveOffDelta / TIME_DRIVEOFF));
        DriveOffWheelRot();
    }
}

void Car::LockMovement() {
    m_animatorHelper->Play(ANIM_IDLE);
    m_shouldMove = false;
}

void Car::SwapInCloseUp() {
    // Runs before the close-up is created, so it hides only the parts that were there already.
    for (int index = 0; index < Object().ChildCount(); ++index) {
        Object().Child(index).SetActive(false);
    }
    CarCloseUp& closeUp = *Instantiate<CarCloseUp>(m_closeUp, Object());
    closeUp.SetRegistration(m_carDriver->numberPlate);
    if (const Ref<RandomPaint> paint = GetComponent<RandomPaint>()) {
        // RandomPaint coloured the car when it was created, before this model existed, so the
        // chosen paint has to be applied again.
        paint->Paint(closeUp.Object());
    }
    // From here on the spawn point, wheels and doors are those of the close-up. If it has no
    // DoorController the pointer becomes null, and OpenWindow then completes at once.
    m_characterSpawnPoint = closeUp.Seat();
    m_wheels = closeUp.Wheels();
    m_doorController = closeUp.GetComponent<DoorController>();
}

Ref<CharacterController> Car::SetIdleAndSpawnCharacter() {
    if (m_closeUp) {
        SwapInCloseUp();
    }
    // Read only after the swap, which may have replaced the spawn point.
    SceneObject& seat = *m_characterSpawnPoint;
    m_character = Instantiate<CharacterController>(m_carDriver->Character(), {seat.Position(), seat.Rotation(), &seat});
    m_character->Dress(m_carDriver->Look());
    m_animatorHelper->Play(m_animIdle);
    Show(m_tempCharacter, false);
    if (m_isTank) {
        m_character->DisableSeatbelt();
    }
    return m_character;
}

void Car::OpenWindow(Callback<> onComplete) {
    // Without a door controller the callback runs straight away, so a caller that waits for the
    // window still carries on.
    m_doorController ? m_doorController->OpenWindow(std::move(onComplete)) : onComplete();
}

void Car::OnTriggerEnter(Collider& other) {
    const Ref<PlayerCar> rammer = other.GetComponent<PlayerCar>();
    // Contact counts only when the player's car is in its ram state and this very car is its
    // target; brushing past other traffic does nothing.
    if (!rammer || rammer->GetCurrentState() != PlayerCar::CopCarState::RAM || rammer->TargetCar() != this) {
        return;
    }
    SpawnHitVFX(other.ClosestPoint(Object().Position()), &Object());
    const bool crashed = HandleBeingHit(false, false, true);
    if (crashed) {
        AudioPlayer::Play(AudioPlayer::Sounds::PURSUIT_CAR_COLLISION);
    }
    // Reported for a hit that did not crash the car too, so that the ram ends either way.
    rammer->CompleteRam(true, crashed);
}

// Returns true only for the hit that causes the crash. With ramsNeeded at 3, hits one and two play
// the hit animation and return false, and the third crashes the car. At 0 or 1, or with no driver,
// the first hit is enough.
bool Car::HandleBeingHit(bool forceCrash, bool playSideCrashAnimation, bool ramming) {
    if (!ramming) {
        // It stops dead, and says so: a speed left standing would keep the patrol car waiting for a pull-over that
        // has already ended.
        m_shouldMove = false;
        SetSpeed(0);
    }
    StopSwerving();
    // Comes after the stop and the end of swerving, which therefore apply to these cars too. Their
    // hits are not counted, and forceCrash does not get past this check.
    if (m_hasCrashed || m_chaseCar) {
        return false;
    }
    if (++m_hitcount < (m_carDriver ? m_carDriver->ramsNeeded : 0) && !forceCrash) {
        m_animatorHelper->Play(ANIM_CAR_HIT);
        return false;
    }
    Crash();
    std::string_view state = ANIM_CAR_HIT_REAR;
    if (playSideCrashAnimation) {
        state = Random::Value() < 0.5f ? ANIM_CARHIT_CHANGELANE : ANIM_CARHIT_CHANGELANERIGHT;
    }
    // The target speed is cleared only when the animation completes, unlike in HandleChaseSmash,
    // which clears it before the flip starts.
    m_animatorHelper->Play(state, {this, [this] {
                                       m_targetSpeed = 0;
                                       m_allowSpeedChange = false;
                                   }});
    return true;
}

void Car::HandleChaseSmash() {
    if (m_hasCrashed) {
        return;
    }
    Crash();
    EnableTarget(false);
    SetChaseSpotlight(false);
    m_targetSpeed = 0;
    m_animatorHelper->Play(ANIM_CAR_FLIP, {this, [this] {
                                               m_allowSpeedChange = false;
                                               SetFlipSpotlight(true);
                                           }});
}

// Both crash paths test this flag before they call here, so setting it is what makes a second
// crash impossible.
void Car::Crash() {
    m_hasCrashed = true;
    Show(m_skidMark, true);
}

void Car::SpawnHitVFX(Vec3 position, SceneObject* parent) const {
    if (m_ramHitVFX) {
        Instantiate(m_ramHitVFX, {position, NO_ROTATION, parent});
    }
}

} // namespace pw

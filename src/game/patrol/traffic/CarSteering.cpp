#include "base/math/Random.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Time.h"
#include "game/common/GameplayEvents.h"
#include "game/common/Tuning.h"
#include "game/patrol/drivers/Driver.h"
#include "game/patrol/drivers/HandOverManager.h"
#include "game/patrol/player/PlayerCar.h"
#include "game/patrol/road/RoadManager.h"
#include "game/patrol/traffic/Car.h"
#include "game/patrol/traffic/CarBrain.h"
#include "game/patrol/traffic/CarManager.h"
#include "kit/tween/BVEase.h"
#include "kit/tween/CoroutineUtils.h"

namespace pw {

namespace {

constexpr float PULL_OVER_SIDE_ROAD_OFFSET = 3;
constexpr float CHASE_CAR_WAIT_DISTANCE = 25;
constexpr float DANGEROUS_MANEUVER_INTERVAL_MIN = 1;
constexpr float DANGEROUS_MANEUVER_INTERVAL_MAX = 2;
constexpr float TO_THE_LEFT = -1;
constexpr float TO_THE_RIGHT = 1;
/// How far ahead a chase car clears its lane, in seconds at its speed: enough for a car to get out of the way.
constexpr float MAKE_WAY_SECONDS = 1.2f;
/// Nearly half a car's width: a cast this wide ahead meets anything that the car's body would touch, also a car that
/// sits to one side of its lane.
constexpr float BODY_CLEARANCE = 0.9f;
/// From a car's middle to the back of a car stopped ahead of it: the bumpers stay nearly two units apart.
constexpr float STANDING_GAP = 4;
/// Middle to middle, the least room that a car far ahead keeps to the car behind it in its lane: some five car lengths
/// between the bumpers, so that the lane reads as open road and a car can change into it.
constexpr float ROOM_BEHIND = 30;

float LaneX(int lane) {
    return RoadManager::Instance()->GetLanePos(lane);
}

} // namespace

void Car::OnPhysicsStep() {
    if (m_shouldMove) {
        KeepSafeDistance();
        m_normalisedDistanceInFrontOfPlayer = DistanceAheadFactor();
        DriveForward();
        SteerToRoadside();
        TryChangeRandomSpeed();
        MakeWayForChase();
        WaitForPursuer();
    }
}

/// Slows in proportion as the gap closes, and pulls out after a while of that. While the scanner holds the traffic to
/// one pace, the cars keep their places in the column and stay in their lanes, and only what holds a car up still makes
/// it brake. The patrol car, which sets that pace, keeps it then: the follow and the ram run no step of their own, so
/// a factor taken here would slow them too, and the suspect would get away.
void Car::KeepSafeDistance() {
    const bool isPatrolCar = CarManager::GetCurrentPlayerCar() == this;
    if (m_isSpeedBeingForced && isPatrolCar) {
        m_normalisedSafeDistance = 1;
        return;
    }
    const Ray ahead{Object().Position() + Axis::UP * 0.5f, Object().Forward()};
    auto hit = Physics::SphereCast(ahead, BODY_CLEARANCE, m_safeDistance, m_sightLayer);
    if (hit && m_isSpeedBeingForced && !IsHeldUpBy(hit->collider->GetComponentInParent<Car>())) {
        hit.reset();
    }
    // Measured from the middle of the car, a factor that only reached 0 at the car ahead would let the front half of
    // this one into it: the slowing ends, at a standstill, some way short of that. The patrol car still edges right up
    // to a car that stands in its way, so that the next lane opens beside it when a stopped car sits a little behind
    // in that lane.
    const float distance = hit ? glm::dot(hit->point - ahead.origin, ahead.direction) : 0;
    const float standing = isPatrolCar ? 0 : STANDING_GAP;
    m_normalisedSafeDistance = hit ? Clamp01((distance - standing) / std::max(m_safeDistance - standing, 1.0f)) : 1;
    if (hit && !m_isSpeedBeingForced && (m_safeZoneTimer -= Time::DeltaTime()) <= 0) {
        m_safeZoneTimer = FORCE_CHANGE_LANE_AFTER_X_SECONDS_IN_SAFE_ZONE;
        m_carBrain->ForceLaneChange();
    }
}

/// At the held pace, by what goes slower than this car ahead of it: a car that stops or pulls over, and all that has
/// braked behind it. The patrol car that follows this one does not hold it up: left ahead of it by a dodge, it is run
/// into, which a ram takes as its hit.
bool Car::IsHeldUpBy(const Car* other) const {
    if (!other) {
        return true;
    }
    const Ref<PlayerCar> patrol = CarManager::GetCurrentPlayerCar();
    return other->Pace() < m_speed && !(other == patrol && patrol->TargetCar() == this);
}

/// Traffic far ahead dawdles, so that the patrol car catches up with it, but it waits for the patrol car, not for the
/// car behind it. Once that car is close, this one keeps its pace: dawdling on, it would back into it, and with the
/// patrol car held up behind the traffic the whole road would close up into one slow column, bumper to bumper.
float Car::DistanceAheadFactor() const {
    const Ref<PlayerCar> player = CarManager::GetCurrentPlayerCar();
    const GameplaySettings& tuning = LocalTuning();
    const float gap = player && !m_isSpeedBeingForced ? Object().Position().z - player->Object().Position().z : 0;
    if (gap <= std::max(tuning.maxDistanceAhead, 0.0f) || HasCarCloseBehind()) {
        return 1;
    }
    return tuning.maxDistanceAheadPowerCurve.Evaluate(tuning.maxDistanceAhead / gap);
}

bool Car::HasCarCloseBehind() const {
    const Ray behind{Object().Position() + Axis::UP * 0.5f, -Object().Forward()};
    return Physics::SphereCast(behind, BODY_CLEARANCE, ROOM_BEHIND, m_sightLayer).has_value();
}

float Car::Pace() const {
    return m_chaseCar ? m_speed : m_speed * m_normalisedSafeDistance * m_normalisedDistanceInFrontOfPlayer;
}

void Car::DriveForward() {
    const GameplaySettings& tuning = LocalTuning();
    const float seconds = Time::DeltaTime();
    m_speed = Lerp(m_speed, m_targetSpeed, (m_isBraking ? tuning.decelSpeed : m_acceleration) * seconds);
    m_drivingTime += seconds;
    const Vec3 from = Object().Position();
    Vec3 to = from + Axis::FORWARD * (Pace() * seconds);

    const bool isWeaving = !m_isMovingLanes && DriverIs(DriverData::SpecialDrivers::DRUNK) && to != from;
    const float xAim = m_xTarget + (isWeaving && m_canSwerve ? Swerve() : 0);
    if (!m_isMovingLanes && m_carDriver && m_dangerousManeuver && !m_hasCrashed) {
        StartRoutine(DangerousManeuver());
    }
    to.x = Lerp(from.x, xAim, seconds * tuning.laneChangeSpeed);
    if (isWeaving) {
        // It faces the way it goes, but turns no further than for a lane change: slowed almost to a stop behind
        // another car, its drift across the lane would otherwise turn it broadside, into the next lane.
        const float yaw = RAD_TO_DEG * std::atan2(to.x - from.x, to.z - from.z);
        Object().SetEulerAngles({0, Clamp(yaw, -tuning.rotLaneChangeAngle, tuning.rotLaneChangeAngle), 0});
    }
    Object().SetPosition(to);
    RotateWheels(m_speed);
}

float Car::Swerve() const {
    const GameplaySettings& tuning = LocalTuning();
    const float halfPeriod = tuning.drunkDriverSwerveTime / 2;
    const float ramp = InverseLerp(0, halfPeriod, PingPong(m_drivingTime, halfPeriod));
    return (BVEase::EaseInOutSine(ramp) - 0.5f) * tuning.drunkDriverSwerveAmount;
}

Routine Car::DangerousManeuver() {
    m_dangerousManeuver = false;
    co_await Seconds(Random::Range(DANGEROUS_MANEUVER_INTERVAL_MIN, DANGEROUS_MANEUVER_INTERVAL_MAX));
    m_carBrain->ForceLaneChange();
    m_dangerousManeuver = true;
}

void Car::SteerToRoadside() {
    if (m_targetLane < 0 || m_isMovingLanes) {
        return;
    }
    if (m_currentLane != m_targetLane) {
        Move(m_targetLane);
        m_hasSetMovePosition = true;
        m_xTarget = LaneX(m_targetLane) + GetLaneOffset(true);
        return;
    }
    if (!std::exchange(m_hasSetMovePosition, true)) {
        StartRoutine(TurnTo((m_currentLane == 0 ? TO_THE_LEFT : TO_THE_RIGHT) * LocalTuning().rotLaneChangeAngle));
        m_xTarget += GetLaneOffset(true);
    }
    m_targetLane = -1;
    m_isMovingLanes = true;
    m_targetSpeed = 0;
}

/// A chase car is far faster than the traffic and does not slow for it. The first car in its lane is asked, once, to
/// move aside, and when it cannot, the chase car tries to change lanes itself. The patrol car is never asked.
void Car::MakeWayForChase() {
    if (!m_chaseCar || m_hasCrashed) {
        return;
    }
    const Ray ahead{Object().Position() + Axis::UP * 0.5f, Object().Forward()};
    const auto hit =
        Physics::SphereCast(ahead, BODY_CLEARANCE, std::max(m_speed, 0.0f) * MAKE_WAY_SECONDS, m_sightLayer);
    const Ref<Car> blocker = hit ? hit->collider->GetComponentInParent<Car>() : nullptr;
    // A lane change takes the new lane at once, so a car that has set off is no longer asked.
    if (!blocker || blocker->GetCurrentLane() != m_currentLane || std::exchange(m_givingWay, blocker) == blocker) {
        return;
    }
    const bool canMove = blocker != CarManager::GetCurrentPlayerCar() && !blocker->m_isMovingLanes &&
                         !blocker->m_hasCrashed && blocker->m_carBrain;
    if (canMove) {
        blocker->m_carBrain->ForceLaneChange();
    }
    if (blocker->GetCurrentLane() == m_currentLane && !m_isMovingLanes) {
        m_carBrain->ForceLaneChange();
    }
}

/// A fleeing car that has got far enough ahead holds the patrol's pace, and offers itself for a pursuit.
void Car::WaitForPursuer() {
    const Ref<PlayerCar> player = CarManager::GetCurrentPlayerCar();
    if (m_chaseCar && !m_scanned && player &&
        Object().Position().z - player->Object().Position().z > CHASE_CAR_WAIT_DISTANCE) {
        m_scanned = true;
        m_targetSpeed = player->GetCurrentSpeed();
        Move(player->GetCurrentLane());
        HandOverManager::Instance()->StoreCar(this);
        GameplayEvents::SendShowDriverInfoEvent(m_carDriver);
    }
}

float Car::GetLaneOffset(bool extremeSide) const {
    if (!extremeSide) {
        const Vec2 drift = LocalTuning().laneChangeOffsetMinMax;
        return Random::Range(drift.x, drift.y);
    }
    if (DriverIs(DriverData::SpecialDrivers::DRUNK)) {
        return 0;
    }
    return (m_currentLane == 0 ? TO_THE_LEFT : TO_THE_RIGHT) * PULL_OVER_SIDE_ROAD_OFFSET;
}

void Car::Move(int targetLane) {
    if (targetLane < 0) {
        return;
    }
    const int step = Clamp(targetLane - m_currentLane, -1, 1);
    const float side = step < 0 ? TO_THE_LEFT : TO_THE_RIGHT;
    m_currentLane += step;
    m_xTarget = LaneX(m_currentLane) + side * GetLaneOffset(false);
    if (step != 0) {
        StartRoutine(Turn(side));
    }
}

void Car::SetSteeringTarget(int lane) {
    ResetSpeedChangeTime();
    if (lane != m_currentLane) {
        StartRoutine(GlideTo(LaneX(lane) + GetLaneOffset(false)));
        StartRoutine(Turn(lane < m_currentLane ? TO_THE_LEFT : TO_THE_RIGHT));
        m_currentLane = lane;
    }
}

void Car::TakeLane(int lane) {
    m_currentLane = lane;
    m_xTarget = LaneX(lane) + GetLaneOffset(false);
}

Routine Car::GlideTo(float x) {
    co_await Seconds(LocalTuning().laneChangeMovementDelay);
    co_await CoroutineUtils::LerpFloat(m_xTarget, x, LocalTuning().laneChangeMovementDuration,
                                       {this, &Car::OnUpdateTarget}, {}, BVEase::Type::IN_OUT_SINE);
}

/// Noses into a lane change, and straightens out again.
Routine Car::Turn(float side) {
    const GameplaySettings& tuning = LocalTuning();
    const float emphasis = IsAcceleratorPressed() ? tuning.acceleratingLaneChangeRotationMultiplier : 1;
    m_isMovingLanes = true;
    StartRoutine(TurnTo(side * tuning.rotLaneChangeAngle * emphasis));
    co_await Seconds(tuning.laneChangeEndRotationDelay);
    co_await TurnTo(0);
    m_isMovingLanes = false;
}

Routine Car::TurnTo(float yaw) {
    return CoroutineUtils::RotateTo(Object(), {0, yaw, 0}, LocalTuning().rotLaneChangeTime, BVEase::Type::IN_OUT_SINE);
}

void Car::RotateWheels(float /*speed*/) {
    SetWheelAngle(m_wheelRot + Time::DeltaTime() * LocalTuning().wheelRotationSpeed);
}

void Car::DriveOffWheelRot() {
    SetWheelAngle(m_wheelRot + WHEEL_ROT_SPEED);
}

void Car::SetWheelAngle(float degrees) {
    m_wheelRot = Repeat(degrees, 360);
    const Quat rotation = AngleAxis(m_wheelRot, Axis::RIGHT);
    for (const Ref<SceneObject>& wheel : m_wheels) {
        wheel->SetLocalRotation(rotation);
    }
}

} // namespace pw

/*
 * Watches the road ahead of one car and, when something blocks it, picks a neighbouring lane and
 * hands it to the car through SetSteeringTarget. OnUpdate makes the ordinary attempts, while
 * ForceLaneChange takes the same path without needing a blocker or the end of the wait. Sensors
 * tell which sides are free, and raycasts down each lane then weigh what lies further on.
 */
#include "game/patrol/traffic/CarBrain.h"

#include "base/math/Random.h"
#include "engine/fields/Fields.h"
#include "game/common/Tuning.h"
#include "game/patrol/road/RoadManager.h"
#include "game/patrol/traffic/Car.h"

namespace pw {

PW_REGISTER(CarBrain);

void CarBrain::Describe(Fields<CarBrain>& fields) {
    fields.Add("leftSensor", &CarBrain::m_leftSensor);
    fields.Add("rightSensor", &CarBrain::m_rightSensor);
    fields.Add("forwardSensor", &CarBrain::m_forwardSensor);
    fields.Add("backSensor", &CarBrain::m_backSensor);
    fields.Add("car", &CarBrain::m_car);
}

void CarBrain::OnUpdate() {
    if (m_shouldMove && !m_robberStopLaneChange) {
        TryChangeLanes(false);
    }
}

Ref<Car> CarBrain::IsClear(Direction direction, float forcedDistance) const {
    // The order must match the Direction enum, whose values index this array: FORWARD is 0 and
    // BACK is 3.
    const std::array groups{&m_forwardSensor, &m_leftSensor, &m_rightSensor, &m_backSensor};
    for (const Ref<CarSensor>& sensor : *groups.at(static_cast<std::size_t>(direction))) {
        if (const Ref<Car> car = sensor->IsClear(forcedDistance)) {
            return car;
        }
    }
    return nullptr;
}

void CarBrain::TryChangeLanes(bool force) {
    if (!force && !m_allowToChangeLanes) {
        return;
    }
    const GameplaySettings& tuning = LocalTuning();
    const Ref<Car> blocker =
        IsClear(Direction::FORWARD, m_car->IsAcceleratorPressed() ? tuning.laneChangeAcceleratingForwardCheckDistance
                                                                  : tuning.laneChangeForwardCheckDistance);
    if (!force && !blocker) {
        return;
    }
    std::vector<int> lanes = OpenLanes();
    // Starts the wait before a lane is chosen, so an attempt that finds none also holds off the
    // next unforced one. Without this, a boxed-in car would search again at each update.
    StartRoutine(ChangeLaneTimer());
    KeepTheEmptierLane(lanes);
    // Behind a car that has stopped, any gap is better than waiting.
    if (force || !blocker->IsStopping()) {
        std::erase_if(lanes, [&](int lane) { return LookDownLane(lane, tuning.abortLaneChangeDistance).has_value(); });
    }
    if (!lanes.empty()) {
        m_car->SetSteeringTarget(Random::Pick(lanes));
    }
}

Routine CarBrain::ChangeLaneTimer() {
    m_allowToChangeLanes = false;
    co_await Seconds(Random::Range(LocalTuning().minLaneChangeTime, LocalTuning().maxLaneChangeTime));
    m_allowToChangeLanes = true;
}

std::vector<int> CarBrain::OpenLanes() const {
    std::vector<int> lanes;
    for (const Direction side : {Direction::LEFT, Direction::RIGHT}) {
        // In lane 0 the left side gives -1, and in the last of three lanes the right side gives 3;
        // both fail the range check.
        const int lane = m_car->GetCurrentLane() + (side == Direction::LEFT ? -1 : 1);
        const bool exists = lane >= 0 && lane < RoadManager::Instance()->NumberOfLanes();
        if (exists && !IsClear(side) && std::ranges::count(m_directionsToNotAllow, side) == 0) {
            lanes.push_back(lane);
        }
    }
    return lanes;
}

void CarBrain::KeepTheEmptierLane(std::vector<int>& lanes) const {
    if (lanes.size() != 2) {
        return;
    }
    const auto nextCarZ = [&](int lane) {
        const std::optional<Hit> hit = LookDownLane(lane, LocalTuning().laneChangeLanePickerRaycastDistance);
        return hit ? hit->collider->GetComponentInParent<Car>()->Object().Position().z : Physics::UNLIMITED;
    };
    const float left = nextCarZ(lanes.front());
    const float right = nextCarZ(lanes.back());
    if (left != right) {
        // OpenLanes lists left before right. With left at z 140 and right at 90, index 1 goes and
        // left stays; on a tie, such as two empty lanes, both stay for the random pick.
        lanes.erase(lanes.begin() + (left > right ? 1 : 0));
    }
}

std::optional<Hit> CarBrain::LookDownLane(int lane, float distance) const {
    Vec3 origin = m_car->Object().Position();
    origin.x = RoadManager::Instance()->GetLanePos(lane);
    return Physics::Raycast({origin, Axis::FORWARD}, distance, Layer("Car"));
}

} // namespace pw

#pragma once

#include "engine/scene/Component.h"
#include "game/patrol/traffic/CarSensor.h"

namespace pw {

/// Decides when its car leaves a lane, and for which one. The car makes the move.
class CarBrain : public Component {
public:
    enum class Direction { FORWARD, LEFT, RIGHT, BACK };

    static void Describe(Fields<CarBrain>& fields);

    /// The first car that the sensors on that side see, or none.
    Ref<Car> IsClear(Direction direction, float forcedDistance = CarSensor::OWN_LENGTH) const;
    /// Unforced, it acts only when something is ahead and the last attempt is long enough ago.
    void TryChangeLanes(bool force);
    void ForceLaneChange() { TryChangeLanes(true); }

    void AllowMovement(bool allow) { m_shouldMove = allow; }
    /// These are the directions that will not be taken.
    void AllowedDirection(std::vector<Direction> barred) { m_directionsToNotAllow = std::move(barred); }
    void AllowAllDirections() { m_directionsToNotAllow.clear(); }
    void SetRobberStopLaneChange(bool stop) { m_robberStopLaneChange = stop; }

private:
    void OnUpdate() override;
    Routine ChangeLaneTimer();

    std::vector<int> OpenLanes() const;
    void KeepTheEmptierLane(std::vector<int>& lanes) const;
    std::optional<Hit> LookDownLane(int lane, float distance) const;

    std::vector<Ref<CarSensor>> m_leftSensor;
    std::vector<Ref<CarSensor>> m_rightSensor;
    std::vector<Ref<CarSensor>> m_forwardSensor;
    std::vector<Ref<CarSensor>> m_backSensor;
    Ref<Car> m_car;

    std::vector<Direction> m_directionsToNotAllow;
    bool m_allowToChangeLanes = true;
    bool m_shouldMove = true;
    bool m_robberStopLaneChange = false;
};

} // namespace pw

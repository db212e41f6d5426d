#pragma once

#include "engine/physics/Physics.h"
#include "engine/scene/Component.h"

namespace pw {

class Car;

/// One ray that looks along its object's forward axis.
class CarSensor : public Component {
public:
    /// As a distance: use the sensor's own.
    static constexpr float OWN_LENGTH = -1;

    static void Describe(Fields<CarSensor>& fields);

    /// The car that is in the way, or none when the way is clear.
    Ref<Car> IsClear(float forcedDistance = OWN_LENGTH) const;
    std::optional<Hit> RayCast(const Ray& ray, float forcedDistance = OWN_LENGTH) const;
    /// Draws the ray as it is now: green when it hits, red when it does not.
    void DebugDrawRay();

private:
    Ray CurrentRay() const { return {Object().Position(), Object().Forward()}; }

    float m_sightLine = 10;
    LayerMask m_sightLayer;
};

} // namespace pw

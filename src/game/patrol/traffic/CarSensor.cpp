/*
 * Casts a ray from its object along the forward axis and reports the car that owns what it hits.
 * Despite the name, IsClear answers with the blocking car, so a null result means a clear way.
 */
#include "game/patrol/traffic/CarSensor.h"

#include "engine/fields/Fields.h"
#include "engine/render/renderers/LineRenderer.h"
#include "game/patrol/traffic/Car.h"

namespace pw {

PW_REGISTER(CarSensor);

void CarSensor::Describe(Fields<CarSensor>& fields) {
    fields.Add("sightLine", &CarSensor::m_sightLine);
    fields.Add("sightLayer", &CarSensor::m_sightLayer);
}

Ref<Car> CarSensor::IsClear(float forcedDistance) const {
    const std::optional<Hit> hit = RayCast(CurrentRay(), forcedDistance);
    return hit ? hit->collider->GetComponentInParent<Car>() : nullptr;
}

std::optional<Hit> CarSensor::RayCast(const Ray& ray, float forcedDistance) const {
    // Zero and negative lengths, OWN_LENGTH among them, fall back to m_sightLine.
    return Physics::Raycast(ray, forcedDistance > 0 ? forcedDistance : m_sightLine, m_sightLayer);
}

void CarSensor::DebugDrawRay() {
    LineRenderer& line = *Object().GetOrAddComponent<LineRenderer>();
    const Ray ray = CurrentRay();
    line.SetPositions({ray.origin, ray.PointAt(m_sightLine)});
    line.SetStartColor(RayCast(ray) ? Color{0, 1, 0} : Color{1, 0, 0});
    line.SetEndColor(line.StartColor());
}

} // namespace pw

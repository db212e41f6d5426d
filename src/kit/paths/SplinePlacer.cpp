/*
 * Spawns copies of a template at even steps of a spline's parameter when it starts, and can turn
 * each one by the spline's velocity.
 */
#include "kit/paths/SplinePlacer.h"

#include "base/Log.h"
#include "engine/fields/Fields.h"
#include "engine/resources/Template.h"
#include "kit/paths/Spline.h"

namespace pw {

PW_REGISTER(SplinePlacer);

void SplinePlacer::Describe(Fields<SplinePlacer>& fields) {
    fields.Add("spline", &SplinePlacer::m_spline);
    fields.Add("density", &SplinePlacer::m_density);
    fields.Add("objectToSpawn", &SplinePlacer::m_objectToSpawn);
    fields.Add("faceDirection", &SplinePlacer::m_faceDirection);
    fields.Add("rotationDirection", &SplinePlacer::m_rotationDirection);
}

void SplinePlacer::OnStart() {
    if (!m_spline || !m_objectToSpawn) {
        // If both are missing, only the spline is reported.
        Log::Error("{}: {}", Object().Path(), m_spline ? "Object to spawn on spline is null" : "Spline is null");
        return;
    }
    float t = 0;
    // A density of 3 places copies at 0, 1/3 and 2/3. Zero or less places none, and the division
    // is never reached.
    for (int placed = 0; static_cast<float>(placed) < m_density; ++placed, t += 1 / m_density) {
        PlaceAt(t);
    }
}

void SplinePlacer::PlaceAt(float t) {
    const Ref<SceneObject> copy = Instantiate(m_objectToSpawn, {m_spline->GetPoint(t), NO_ROTATION, &Object()});
    if (copy && m_faceDirection) {
        copy->LookAt(Object().LocalPosition() + m_spline->GetVelocity(t), DirectionOf(Object(), m_rotationDirection));
    }
}

} // namespace pw

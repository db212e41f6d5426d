#pragma once

#include "engine/scene/Component.h"
#include "kit/paths/DirectionVector.h"

#include <memory>

namespace pw {

class Spline;
class Template;

/// Sets out copies of a template along a spline, from its start to one step short of its end.
class SplinePlacer : public Component {
public:
    static void Describe(Fields<SplinePlacer>& fields);

private:
    void OnStart() override;
    void PlaceAt(float t);

    Ref<Spline> m_spline;
    float m_density = 3; // copies
    std::shared_ptr<Template> m_objectToSpawn;
    bool m_faceDirection = false;
    DirectionVector m_rotationDirection = DirectionVector::UP;
};

} // namespace pw

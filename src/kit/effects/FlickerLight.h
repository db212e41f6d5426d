#pragma once

#include "engine/scene/Component.h"

namespace pw {

class Light;

/// Takes the light on its object from one random intensity to the next.
class FlickerLight : public Component {
public:
    static void Describe(Fields<FlickerLight>& fields);

    float MinLightIntensity = 0.5f;
    float MaxLightIntensity = 2.3f;
    float AccelerateTime = 0.15f; // seconds for each change

private:
    static constexpr float TOLERANCE = 0.0001f;

    void OnStart() override;
    void OnPhysicsStep() override;

    Ref<Light> m_light;
    float m_targetIntensity = 1;
    float m_lastIntensity = 1;
    float m_timePassed = 0;
};

} // namespace pw

/*
 * Moves a light's intensity from a start to a target, one physics step at a time. On arrival that
 * intensity becomes the next start, and a random value between the two limits the next target.
 */
#include "kit/effects/FlickerLight.h"

#include "base/math/Random.h"
#include "engine/fields/Fields.h"
#include "engine/render/lighting/Light.h"
#include "engine/scene/Time.h"

namespace pw {

PW_REGISTER(FlickerLight);

void FlickerLight::Describe(Fields<FlickerLight>& fields) {
    fields.Add("minLightIntensity", &FlickerLight::MinLightIntensity);
    fields.Add("maxLightIntensity", &FlickerLight::MaxLightIntensity);
    fields.Add("accelerateTime", &FlickerLight::AccelerateTime);
}

void FlickerLight::OnStart() {
    m_light = GetComponent<Light>();
    m_lastIntensity = m_light->Intensity();
    // Takes the first step at once, from the light's own intensity towards the initial target of
    // 1.
    OnPhysicsStep();
}

void FlickerLight::OnPhysicsStep() {
    if (!m_light) {
        return;
    }
    m_timePassed += Time::DeltaTime();
    // Half of AccelerateTime gives a factor of 0.5. Zero or less goes straight to the target and
    // avoids a division by zero.
    m_light->SetIntensity(
        Lerp(m_lastIntensity, m_targetIntensity, AccelerateTime > 0 ? m_timePassed / AccelerateTime : 1));
    if (std::abs(m_light->Intensity() - m_targetIntensity) < TOLERANCE) {
        m_lastIntensity = m_light->Intensity();
        m_targetIntensity = Random::Range(MinLightIntensity, MaxLightIntensity);
        m_timePassed = 0;
    }
}

} // namespace pw

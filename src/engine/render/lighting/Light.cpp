/*
 * Names the fields of a light and holds the one roster of lights, which they join when enabled and
 * leave when disabled.
 */
#include "engine/render/lighting/Light.h"

#include "base/Statics.h"
#include "engine/fields/Fields.h"

namespace pw {

PW_REGISTER(Light);

void Light::Describe(Fields<Light>& fields) {
    fields.Add("kind", &Light::m_kind);
    fields.Add("color", &Light::m_color);
    fields.Add("intensity", &Light::m_intensity);
    fields.Add("range", &Light::m_range);
    fields.Add("spotAngle", &Light::m_spotAngle);
    fields.Add("shadowStrength", &Light::m_shadowStrength);
}

Roster<Light>& Light::All() {
    // Made on the first call, so it exists before the first light joins.
    static Static<Roster<Light>> s_all;
    return *s_all;
}

} // namespace pw

/*
 * Holds the one set of render settings and picks the light that counts as the sun.
 */
#include "engine/render/lighting/RenderSettings.h"

#include "base/Statics.h"
#include "engine/render/lighting/Light.h"

namespace pw {

RenderSettings& RenderSettings::Get() {
    static Static<RenderSettings> s_settings;
    return *s_settings;
}

const Light* RenderSettings::FindSun() const {
    // The kind of a chosen sun is not checked. The result is null when there is no directional
    // light to fall back on either.
    const Light* found = sun && sun->IsActiveAndEnabled() ? sun.Get() : nullptr;
    Light::All().ForEach([&](const Light& light) {
        if (!found && light.GetKind() == Light::Kind::DIRECTIONAL) {
            found = &light;
        }
    });
    return found;
}

} // namespace pw

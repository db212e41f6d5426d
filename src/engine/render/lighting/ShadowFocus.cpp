/*
 * Keeps a roster of the enabled focuses and finds the one that counts.
 */
#include "engine/render/lighting/ShadowFocus.h"

#include "base/Statics.h"
#include "engine/fields/Fields.h"

namespace pw {

PW_REGISTER(ShadowFocus);

void ShadowFocus::Describe(Fields<ShadowFocus>& fields) {
    fields.Add("radius", &ShadowFocus::m_radius);
}

const ShadowFocus* ShadowFocus::Current() {
    const ShadowFocus* last = nullptr;
    // Each visit overwrites the one before, so the end of the roster wins; an empty roster gives
    // null.
    All().ForEach([&](const ShadowFocus& focus) { last = &focus; });
    return last;
}

Roster<ShadowFocus>& ShadowFocus::All() {
    static Static<Roster<ShadowFocus>> s_all;
    return *s_all;
}

} // namespace pw

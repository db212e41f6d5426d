/*
 * Holds the one roster of enabled renderers, which OnEnable and OnDisable keep up to date.
 */
#include "engine/render/renderers/Renderer.h"

#include "base/Statics.h"
#include "engine/fields/Fields.h"

namespace pw {

void Renderer::Describe(Fields<Renderer>& fields) {
    fields.Add("sortingOrder", &Renderer::m_sortingOrder);
}

Roster<Renderer>& Renderer::All() {
    static Static<Roster<Renderer>> s_all;
    return *s_all;
}

} // namespace pw

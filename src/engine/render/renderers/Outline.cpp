/*
 * Keeps a roster of the enabled outlines and finds one whose object is the given one or lies above
 * it.
 */
#include "engine/render/renderers/Outline.h"

#include "base/Statics.h"
#include "engine/fields/Fields.h"

namespace pw {

PW_REGISTER(Outline);

void Outline::Describe(Fields<Outline>& fields) {
    fields.Add("color", &Outline::m_color);
    fields.Add("width", &Outline::m_width);
}

const Outline* Outline::Around(const SceneObject& object) {
    const Outline* found = nullptr;
    // Where several fit, the last one visited wins; a hidden one does not hide the others.
    All().ForEach([&](const Outline& outline) {
        if (outline.m_width > 0 && object.IsChildOf(outline.Object())) {
            found = &outline;
        }
    });
    return found;
}

Roster<Outline>& Outline::All() {
    static Static<Roster<Outline>> s_all;
    return *s_all;
}

} // namespace pw

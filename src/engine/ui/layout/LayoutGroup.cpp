/*
 * Aligns content by giving it a share of the spare room: 100 in 300, centred, starts at 100, and
 * content that is too large overhangs.
 */
#include "engine/ui/layout/LayoutGroup.h"

#include "engine/fields/Fields.h"

namespace pw {

void LayoutGroup::Describe(Fields<LayoutGroup>& fields) {
    fields.Add("padding", &LayoutGroup::m_padding);
    fields.Add("align", &LayoutGroup::m_align);
}

Rect LayoutGroup::Aligned(const Rect& area, Vec2 size) const {
    const Vec2 min = area.min + (area.Size() - size) * ToShares(m_align);
    return {min, min + size};
}

} // namespace pw

/*
 * Sets children one after another along one axis and aligns each by itself across it. RoomForChild
 * decides what a stretching child may fill, Measure adds up the lengths, and Arrange turns the
 * sizes into cells.
 */
#include "engine/ui/layout/LinearLayout.h"

#include "engine/fields/Fields.h"

namespace pw {

PW_REGISTER(RowLayout);
PW_REGISTER(ColumnLayout);

void LinearLayout::Describe(Fields<LinearLayout>& fields) {
    fields.Inherit<LayoutGroup>();
    fields.Add("spacing", &LinearLayout::m_spacing);
    fields.Add("expand", &LinearLayout::m_expand);
}

Vec2 LinearLayout::RoomForChild(Vec2 room, int childCount) const {
    // With 320 for 3 children and gaps of 10, each gets 100. Otherwise the unbounded length makes
    // a child take that of its content. The count must not be 0 when expanding.
    room[m_axis] = m_expand ? (room[m_axis] - Gaps(childCount)) / static_cast<float>(childCount) : UNBOUNDED;
    return room;
}

Vec2 LinearLayout::Measure(Vec2 /*room*/, std::span<const Vec2> sizes) const {
    Vec2 total(0);
    total[m_axis] = Gaps(sizes.size());
    for (const Vec2& size : sizes) {
        total[m_axis] += size[m_axis];
        total[1 - m_axis] = std::max(total[1 - m_axis], size[1 - m_axis]);
    }
    return total;
}

std::vector<Rect> LinearLayout::Arrange(const Rect& area, std::span<const Vec2> sizes) const {
    // The row or column is aligned as one block, and its remaining part shrinks with each cell.
    Rect left = Aligned(area, Measure(area.Size(), sizes));
    std::vector<Rect> cells;
    for (const Vec2& size : sizes) {
        Rect cell = Aligned(area, size);
        // Replaces the alignment along the axis only. A column fills from the top, and y points
        // up.
        cell.min[m_axis] = m_axis == 0 ? left.min.x : left.max.y - size.y;
        cells.push_back({cell.min, cell.min + size});
        // Both edges move, but a row reads only the first and a column only the second.
        left.min.x += size.x + m_spacing;
        left.max.y -= size.y + m_spacing;
    }
    return cells;
}

float LinearLayout::Gaps(std::size_t childCount) const {
    // The test also keeps an unsigned 0 - 1 from wrapping round.
    return childCount > 1 ? m_spacing * static_cast<float>(childCount - 1) : 0;
}

} // namespace pw

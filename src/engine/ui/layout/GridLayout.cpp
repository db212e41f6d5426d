/*
 * Works out a grid from the number of children and the cell size, ignoring the children's own
 * sizes. Measure and Arrange both take their columns from ColumnCount, so the grid that is
 * measured is also the one that is filled. Cells come back in the order of the children.
 */
#include "engine/ui/layout/GridLayout.h"

#include "engine/fields/Fields.h"

namespace pw {

PW_REGISTER(GridLayout);

void GridLayout::Describe(Fields<GridLayout>& fields) {
    fields.Inherit<LayoutGroup>();
    fields.Add("cellSize", &GridLayout::m_cellSize);
    fields.Add("spacing", &GridLayout::m_spacing);
    fields.Add("columns", &GridLayout::m_columns);
}

Vec2 GridLayout::Measure(Vec2 room, std::span<const Vec2> sizes) const {
    const int count = static_cast<int>(sizes.size());
    const int columns = ColumnCount(room.x, count);
    // Rounds up: 7 children in 3 columns take 3 rows.
    const int rows = (count + columns - 1) / columns;
    // Each cell brings its spacing and the last one is taken off: 3 cells of 100 with 10 between
    // make 320. Without children that would leave a negative height.
    return count == 0 ? Vec2(0) : Vec2(columns, rows) * (m_cellSize + m_spacing) - m_spacing;
}

std::vector<Rect> GridLayout::Arrange(const Rect& area, std::span<const Vec2> sizes) const {
    const int count = static_cast<int>(sizes.size());
    const int columns = ColumnCount(area.Size().x, count);
    const Rect grid = Aligned(area, Measure(area.Size(), sizes));
    // Y points up, so the top row starts one cell height below the upper edge.
    const Vec2 first(grid.min.x, grid.max.y - m_cellSize.y);
    std::vector<Rect> cells;
    for (int index = 0; index < count; ++index) {
        const auto [row, column] = std::div(index, columns);
        const Vec2 min = first + Vec2(column, -row) * (m_cellSize + m_spacing);
        cells.push_back({min, min + m_cellSize});
    }
    return cells;
}

int GridLayout::ColumnCount(float width, int childCount) const {
    if (m_columns > 0) {
        return m_columns;
    }
    constexpr float SLACK = 0.01f;
    // The slack keeps a width that fits exactly, such as 320 for the 3 cells above, from losing a
    // column to rounding.
    const float fitting = (width + m_spacing.x + SLACK) / std::max(m_cellSize.x + m_spacing.x, 1.0f);
    // The minimum is taken before the cast, because an unbounded width is infinite and has no
    // integer value.
    return std::max(1, static_cast<int>(std::min(fitting, static_cast<float>(childCount))));
}

} // namespace pw

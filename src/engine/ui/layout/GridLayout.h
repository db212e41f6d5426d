#pragma once

#include "engine/ui/layout/LayoutGroup.h"

namespace pw {

/// Sets its children in equal cells, row by row from the top left.
class GridLayout : public LayoutGroup {
public:
    static void Describe(Fields<GridLayout>& fields);

    Vec2 RoomForChild(Vec2 /*room*/, int /*childCount*/) const override { return m_cellSize; }
    Vec2 Measure(Vec2 room, std::span<const Vec2> sizes) const override;
    std::vector<Rect> Arrange(const Rect& area, std::span<const Vec2> sizes) const override;

private:
    int ColumnCount(float width, int childCount) const;

    Vec2 m_cellSize{100};
    Vec2 m_spacing{0};
    int m_columns = 0; // 0: as many as fit
};

} // namespace pw

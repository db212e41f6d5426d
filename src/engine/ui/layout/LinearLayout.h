#pragma once

#include "engine/ui/layout/LayoutGroup.h"

namespace pw {

/// Lines its children up along one axis.
class LinearLayout : public LayoutGroup {
public:
    static void Describe(Fields<LinearLayout>& fields);

    Vec2 RoomForChild(Vec2 room, int childCount) const override;
    Vec2 Measure(Vec2 room, std::span<const Vec2> sizes) const override;
    std::vector<Rect> Arrange(const Rect& area, std::span<const Vec2> sizes) const override;

protected:
    explicit LinearLayout(int axis) : m_axis(axis) {}

private:
    float Gaps(std::size_t childCount) const;

    int m_axis;
    float m_spacing = 0;
    bool m_expand = false; // stretching children share the length, where they would take that of their content
};

/// From left to right.
class RowLayout : public LinearLayout {
public:
    RowLayout() : LinearLayout(0) {}
};

/// From top to bottom.
class ColumnLayout : public LinearLayout {
public:
    ColumnLayout() : LinearLayout(1) {}
};

} // namespace pw

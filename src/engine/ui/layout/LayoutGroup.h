#pragma once

#include "base/math/Geometry.h"
#include "engine/ui/UiComponent.h"
#include "engine/ui/layout/Alignment.h"

#include <limits>
#include <span>
#include <vector>

namespace pw {

/// A length that is not known yet, because it follows from the content.
inline constexpr float UNBOUNDED = std::numeric_limits<float>::infinity();

/// Gives each active child a cell. A child's anchored position then counts from its cell, so it can still be animated.
class LayoutGroup : public UiComponent {
public:
    static void Describe(Fields<LayoutGroup>& fields);

    /// Left, bottom, right, top.
    Vec4 GetPadding() const { return m_padding; }

    /// What a stretching child fills, given the room within the padding. Either may be unbounded.
    virtual Vec2 RoomForChild(Vec2 room, int childCount) const = 0;
    /// The room that children of these sizes take together.
    virtual Vec2 Measure(Vec2 room, std::span<const Vec2> sizes) const = 0;
    virtual std::vector<Rect> Arrange(const Rect& area, std::span<const Vec2> sizes) const = 0;

protected:
    /// Where something of this size stands in the area.
    Rect Aligned(const Rect& area, Vec2 size) const;

private:
    Vec4 m_padding{0};
    Alignment m_align = Alignment::CENTER;
};

} // namespace pw

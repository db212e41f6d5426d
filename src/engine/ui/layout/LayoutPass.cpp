/*
 * Places the rectangles of one canvas from the root down. Run fits the root to the screen, and
 * PlaceChildren then places each child before going into it, because the next level counts from
 * that rectangle. Sizes that follow from content take the opposite way: SizeOf asks ContentSize,
 * which measures a layout through CellSizes, and that calls SizeOf for the children.
 */
#include "engine/ui/layout/LayoutPass.h"

#include "engine/input/Display.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiNode.h"
#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/layout/LayoutGroup.h"

namespace pw {
namespace {

Rect Inset(const Rect& rect, Vec4 by) {
    return {rect.min + Vec2(by.x, by.y), rect.max - Vec2(by.z, by.w)};
}

Vec2 BothSides(Vec4 inset) {
    return {inset.x + inset.z, inset.y + inset.w};
}

// A disabled layout counts as none: the children go by their anchors, and the content size comes
// from the graphic.
bool HasLayout(const UiNode& node) {
    return node.layout && node.layout->IsEnabled();
}

} // namespace

void LayoutPass::Run(const UiNode& root) {
    const float scale = Canvas::ScaleFactor();
    const Rect area = Inset({Vec2(0), Canvas::ScreenSize()}, MarginOf(*root.rect));
    // The root's rectangle is centred on its own origin, so the object itself has to move to the
    // centre of the area.
    root.rect->m_rect = {area.Size() * -0.5f, area.Size() * 0.5f};
    root.object->SetLocalScale(Vec3(scale));
    root.object->SetPosition(Vec3(area.Center() * scale, 0));
    PlaceChildren(root);
}

Vec4 LayoutPass::MarginOf(const RectTransform& rect) {
    if (!rect.m_safeArea) {
        return rect.m_margin;
    }
    const Rect safe = Display::SafeArea();
    // The safe area is divided by the scale to match the margin's units: 90 cut off at a scale of
    // 3 adds 30.
    return rect.m_margin + Vec4(safe.min, Display::Size() - safe.max) / Canvas::ScaleFactor();
}

Vec2 LayoutPass::SizeOf(const UiNode& node, Vec2 room) {
    const RectTransform& rect = *node.rect;
    const Vec2 span = rect.Anchors().Size();
    const Vec2 margin = BothSides(MarginOf(rect));
    Vec2 size(UNBOUNDED);
    for (int axis = 0; axis < 2; ++axis) {
        // A stretched axis takes its share of the room, and its own size is added to that: a room
        // of 400, a span of 0.5, margins of 20 and a size of 10 give 190. An axis with neither a
        // known room to stretch in nor a positive size stays unbounded.
        if (span[axis] > 0 && room[axis] != UNBOUNDED) {
            size[axis] = std::max(room[axis] * span[axis] - margin[axis] + rect.m_size[axis], 0.0f);
        } else if (rect.m_size[axis] > 0) {
            size[axis] = rect.m_size[axis];
        }
    }
    const glm::bvec2 isOpen = glm::isinf(size);
    // Content fills in the open axes alone, and is told the known one, so that a text of fixed
    // width can work out its height.
    return glm::any(isOpen) ? glm::mix(size, ContentSize(node, size), isOpen) : size;
}

Vec2 LayoutPass::ContentSize(const UiNode& node, Vec2 knownSize) {
    if (HasLayout(node)) {
        // Infinity less the padding is still infinity, so an unknown length reaches the children
        // as unknown.
        const Vec2 padding = BothSides(node.layout->GetPadding());
        return node.layout->Measure(knownSize - padding, CellSizes(node, knownSize - padding)) + padding;
    }
    return node.graphic ? node.graphic->PreferredSize(knownSize) : Vec2(0);
}

// Reads the parent's layout, so it must not be asked about a node without a parent.
bool LayoutPass::IsInCell(const UiNode& node) {
    return HasLayout(*node.parent) && !node.rect->m_ignoreLayout;
}

std::vector<Vec2> LayoutPass::CellSizes(const UiNode& group, Vec2 room) {
    // Counted beforehand, because a layout may divide its room by the number of children.
    const auto count = std::ranges::count_if(group.children, [](const UiNode* child) { return IsInCell(*child); });
    std::vector<Vec2> sizes;
    for (const UiNode* child : group.children) {
        if (IsInCell(*child)) {
            sizes.push_back(SizeOf(*child, group.layout->RoomForChild(room, static_cast<int>(count))));
        }
    }
    return sizes;
}

void LayoutPass::PlaceByAnchors(const UiNode& node, const Rect& parent) {
    RectTransform& rect = *node.rect;
    const Rect anchors = rect.Anchors();
    // Anchors are shares of the parent: 0.25 to 0.75 of a parent from -200 to 200 is a box from
    // -100 to 100.
    const Rect box{parent.min + parent.Size() * anchors.min, parent.min + parent.Size() * anchors.max};
    const Vec2 anchorPoint = rect.OriginOf(Inset(box, MarginOf(rect)));
    rect.FollowObject(anchorPoint);
    rect.Place(anchorPoint, SizeOf(node, parent.Size()));
}

void LayoutPass::PlaceChildren(const UiNode& node) {
    std::vector<Rect> cells;
    if (HasLayout(node)) {
        const Rect area = Inset(node.rect->m_rect, node.layout->GetPadding());
        cells = node.layout->Arrange(area, CellSizes(node, area.Size()));
    }
    // CellSizes skips the same children by the same test, so cells and children stay in step.
    // Arrange must return one cell for each size, in order, or this runs past the end.
    auto cell = cells.begin();
    for (const UiNode* child : node.children) {
        if (IsInCell(*child)) {
            child->rect->Place(child->rect->OriginOf(*cell), cell->Size());
            ++cell;
        } else {
            PlaceByAnchors(*child, node.rect->m_rect);
        }
        PlaceChildren(*child);
    }
}

} // namespace pw

#pragma once

#include "base/math/Geometry.h"

#include <vector>

namespace pw {

class RectTransform;
struct UiNode;

/// Works out every rectangle of one canvas: room is handed down, and the sizes of contents come back up.
class LayoutPass {
public:
    static void Run(const UiNode& root);

private:
    static Vec4 MarginOf(const RectTransform& rect);
    static Vec2 SizeOf(const UiNode& node, Vec2 room);
    static Vec2 ContentSize(const UiNode& node, Vec2 knownSize);
    static bool IsInCell(const UiNode& node);
    static std::vector<Vec2> CellSizes(const UiNode& group, Vec2 room);
    static void PlaceByAnchors(const UiNode& node, const Rect& parent);
    static void PlaceChildren(const UiNode& node);
};

} // namespace pw

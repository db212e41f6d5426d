#pragma once

#include "base/math/Color.h"
#include "base/math/Geometry.h"

#include <vector>

namespace pw {

class CanvasGroup;
class Component;
class Graphic;
class LayoutGroup;
class Mask;
class RectTransform;
class SceneObject;
class Selectable;

/// An active object on a canvas, with the components that the interface cares about looked up once. Nodes are good
/// until the scene's hierarchy next changes.
struct UiNode {
    UiNode(SceneObject& object, const UiNode* parent);

    Rect LocalRect() const;
    /// What its groups and controls multiply its colours by.
    Color Tint() const;
    /// The pixels that the masks above it leave.
    Rect Clip() const;
    /// From its own space to pixels, as it is drawn: a pressed control shrinks without its hit area doing so.
    Mat4 DrawMatrix() const;
    /// Whether a pointer at this pixel stops here.
    bool IsHitAt(Vec2 pixel) const;

    SceneObject* object;
    const UiNode* parent;
    std::vector<const UiNode*> children;
    std::pair<int, int> sorting; // layer, order
    std::size_t treeIndex = 0;

    RectTransform* rect;
    Graphic* graphic;
    LayoutGroup* layout;
    CanvasGroup* group;
    Mask* mask;
    Selectable* control;
    Component* pointerHandler;
    bool isOutsideMask;
};

} // namespace pw

#pragma once

#include "base/math/Geometry.h"
#include "engine/ui/UiComponent.h"

namespace pw {

/// What a rectangle holds on to in its parent. The last seven stretch along an edge, a middle line, or both ways.
enum class Anchor {
    CENTER,
    TOP_LEFT,
    TOP,
    TOP_RIGHT,
    LEFT,
    RIGHT,
    BOTTOM_LEFT,
    BOTTOM,
    BOTTOM_RIGHT,
    STRETCH_TOP,
    STRETCH_BOTTOM,
    STRETCH_LEFT,
    STRETCH_RIGHT,
    STRETCH_X,
    STRETCH_Y,
    STRETCH,
};

/// The rectangle of an object on a canvas, in canvas units with y upwards. It places its object's origin at its pivot;
/// code may still move the object through its transform, and the rectangle follows. The world space of a canvas is the
/// screen's pixels.
class RectTransform : public UiComponent {
public:
    static void Describe(Fields<RectTransform>& fields);

    /// An object that has none gets one that fills its parent.
    static RectTransform& Of(SceneObject& object);

    /// In the object's own space.
    Rect GetRect() const;
    /// The box around the rectangle on the screen, in pixels.
    Rect GetScreenRect() const;
    Vec2 GetSize() const { return GetRect().Size(); }
    /// Along an axis that stretches this is added to the room; along any other, 0 means as large as the content.
    void SetSize(Vec2 size) { Change(m_size, size); }

    /// Of the pivot, from the anchor.
    Vec2 GetAnchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);

    void SetAnchor(Anchor anchor);
    /// Left, bottom, right, top: how far the anchors are moved inwards.
    void SetMargin(Vec4 margin) { Change(m_margin, margin); }

private:
    friend class LayoutPass;
    friend struct UiNode;

    Rect Anchors() const;
    Vec2 Pivot() const;
    Vec2 OriginOf(const Rect& box) const { return box.min + box.Size() * Pivot(); }
    /// Takes a size, and stands at its anchored position from the anchor point.
    void Place(Vec2 anchorPoint, Vec2 size);
    /// Keeps the object where it is, if something else has moved it since it was placed.
    void FollowObject(Vec2 anchorPoint);

    Anchor m_anchor = Anchor::CENTER;
    std::optional<Vec2> m_anchorMin;
    std::optional<Vec2> m_anchorMax;
    std::optional<Vec2> m_pivot;
    Vec2 m_position{0};
    Vec2 m_size{0};
    Vec4 m_margin{0};
    bool m_safeArea = false;
    bool m_ignoreLayout = false;

    Vec2 m_placedAt{0}; // the local position that this last gave its object
    Rect m_rect;
};

} // namespace pw

/*
 * Turns anchors, pivot, position and size into a rectangle around the object's origin and a local
 * position for the object. Place stores both, and the public getters refresh the UI system before
 * they read them. m_placedAt keeps the position last written, so a difference from the object's
 * present one shows that other code has moved it.
 */
#include "engine/ui/RectTransform.h"

#include "engine/fields/Fields.h"
#include "engine/ui/UiSystem.h"

namespace pw {
namespace {

// Corners are shares of the parent, with y upwards: equal corners make a point, and differing ones
// stretch along that axis.
Rect AnchorsOf(Anchor anchor) {
    constexpr float MID = 0.5f;
    switch (anchor) {
    case Anchor::CENTER: return {{MID, MID}, {MID, MID}};
    case Anchor::TOP_LEFT: return {{0, 1}, {0, 1}};
    case Anchor::TOP: return {{MID, 1}, {MID, 1}};
    case Anchor::TOP_RIGHT: return {{1, 1}, {1, 1}};
    case Anchor::LEFT: return {{0, MID}, {0, MID}};
    case Anchor::RIGHT: return {{1, MID}, {1, MID}};
    case Anchor::BOTTOM_LEFT: return {{0, 0}, {0, 0}};
    case Anchor::BOTTOM: return {{MID, 0}, {MID, 0}};
    case Anchor::BOTTOM_RIGHT: return {{1, 0}, {1, 0}};
    case Anchor::STRETCH_TOP: return {{0, 1}, {1, 1}};
    case Anchor::STRETCH_BOTTOM: return {{0, 0}, {1, 0}};
    case Anchor::STRETCH_LEFT: return {{0, 0}, {0, 1}};
    case Anchor::STRETCH_RIGHT: return {{1, 0}, {1, 1}};
    case Anchor::STRETCH_X: return {{0, MID}, {1, MID}};
    case Anchor::STRETCH_Y: return {{MID, 0}, {MID, 1}};
    case Anchor::STRETCH: break;
    }
    return {{0, 0}, {1, 1}};
}

} // namespace

PW_REGISTER(RectTransform);

void RectTransform::Describe(Fields<RectTransform>& fields) {
    fields.Add("anchor", &RectTransform::m_anchor);
    fields.Add("anchorMin", &RectTransform::m_anchorMin);
    fields.Add("anchorMax", &RectTransform::m_anchorMax);
    fields.Add("pivot", &RectTransform::m_pivot);
    fields.Add("position", &RectTransform::m_position);
    fields.Add("size", &RectTransform::m_size);
    fields.Add("margin", &RectTransform::m_margin);
    fields.Add("safeArea", &RectTransform::m_safeArea);
    fields.Add("ignoreLayout", &RectTransform::m_ignoreLayout);
    fields.Carry(&RectTransform::m_placedAt);
}

RectTransform& RectTransform::Of(SceneObject& object) {
    Ref<RectTransform> rect = object.GetComponent<RectTransform>();
    if (!rect) {
        rect = object.AddComponent<RectTransform>();
        // A rectangle added here has to fill its parent, while the field's own default is CENTER.
        rect->m_anchor = Anchor::STRETCH;
    }
    return *rect;
}

Rect RectTransform::GetRect() const {
    UiSystem::Get().Refresh();
    return m_rect;
}

Rect RectTransform::GetScreenRect() const {
    const Rect rect = GetRect();
    // The box is upright, so it outgrows a turned rectangle: 100 x 100 turned by 45 degrees gives
    // about 141 x 141.
    const Bounds box = Bounds{Vec3(rect.min, 0), Vec3(rect.max, 0)}.Transformed(Object().LocalToWorld());
    return {Vec2(box.min), Vec2(box.max)};
}

Vec2 RectTransform::GetAnchoredPosition() const {
    UiSystem::Get().Refresh();
    // Adds any movement made since placing: position 10, placed at 110 and now standing at 130,
    // gives 30.
    return m_position + (Vec2(Object().LocalPosition()) - m_placedAt);
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
    // Must come before Change overwrites m_position. Shifting m_placedAt equally moves the object
    // at once, without waiting for a layout, and drops any offset that other code had given it.
    m_placedAt += position - m_position;
    Object().SetLocalPosition(Vec3(m_placedAt, 0));
    Change(m_position, position);
}

void RectTransform::SetAnchor(Anchor anchor) {
    m_anchor = anchor;
    // Corners set one by one would win over the preset in Anchors. A pivot that was set is kept.
    m_anchorMin = m_anchorMax = std::nullopt;
    InvalidateLayout();
}

Rect RectTransform::Anchors() const {
    const Rect preset = AnchorsOf(m_anchor);
    return {m_anchorMin.value_or(preset.min), m_anchorMax.value_or(preset.max)};
}

Vec2 RectTransform::Pivot() const {
    // Without a pivot of its own, the rectangle takes the middle of its preset: (0, 1) for
    // TOP_LEFT, (0.5, 1) for STRETCH_TOP.
    return m_pivot.value_or(AnchorsOf(m_anchor).Center());
}

void RectTransform::Place(Vec2 anchorPoint, Vec2 size) {
    // Puts the origin at the pivot: a width of 200 with pivot 0.25 runs from -50 to 150.
    m_rect = {-size * Pivot(), size * (1.0f - Pivot())};
    m_placedAt = anchorPoint + m_position;
    Object().SetLocalPosition(Vec3(m_placedAt, 0));
}

void RectTransform::FollowObject(Vec2 anchorPoint) {
    if (const Vec2 local(Object().LocalPosition()); local != m_placedAt) {
        // A later Place adds the anchor point again and so arrives at the same spot. After Place
        // it would be too late, as that overwrites the local position.
        m_position = local - anchorPoint;
    }
}

} // namespace pw

#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/pointer/PointerHandlers.h"

namespace pw {

class RectTransform;

/// A window onto a longer content, which is anchored to its top (or its left). The content follows a drag, coasts on
/// after it, and springs back from beyond its ends.
class ScrollList : public Component, public IDragHandler {
public:
    static void Describe(Fields<ScrollList>& fields);

    /// Canvas units from the start.
    float GetOffset() const;
    float GetMaxOffset() const;
    void ScrollTo(float offset);

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnScroll(float notches) override;

private:
    void OnLateUpdate() override;
    void OnDisable() override;

    void SetOffset(float offset);
    /// The part of a vector that points in the direction in which the content moves as the offset grows.
    float Along(Vec2 vector) const { return m_horizontal ? -vector.x : vector.y; }

    Ref<RectTransform> m_content;
    bool m_horizontal = false;

    float m_speed = 0;
    bool m_isDragging = false;
};

} // namespace pw

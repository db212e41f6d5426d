/*
 * Scrolls a content rectangle through its anchored position, which is also where the offset is
 * kept. A drag moves the content directly and records a smoothed speed. After release,
 * OnLateUpdate coasts on that speed, slows it down and eases the content back into range. ScrollTo
 * and the wheel stop the coasting and stay within the ends.
 */
#include "engine/ui/controls/ScrollList.h"

#include "engine/fields/Fields.h"
#include "engine/scene/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace pw {
namespace {

constexpr float OVERSCROLL_GRIP = 0.35f;
constexpr float UNITS_PER_NOTCH = 140;
constexpr float SLOWEST_COAST = 10; // units a second
// Shares, for each tick.
constexpr float SPEED_SMOOTHING = 0.4f;
constexpr float SPEED_KEPT = 0.95f;
constexpr float SPEED_KEPT_BEYOND_END = 0.6f;
constexpr float SPRING_BACK = 0.2f;

} // namespace

PW_REGISTER(ScrollList);

void ScrollList::Describe(Fields<ScrollList>& fields) {
    fields.Add("content", &ScrollList::m_content);
    fields.Add("horizontal", &ScrollList::m_horizontal);
}

float ScrollList::GetOffset() const {
    return Along(m_content->GetAnchoredPosition());
}

float ScrollList::GetMaxOffset() const {
    const Vec2 hidden = m_content->GetSize() - RectTransform::Of(Object()).GetSize();
    // Content shorter than the window would give a negative range, so it gets 0 and cannot be
    // scrolled.
    return std::max(m_horizontal ? hidden.x : hidden.y, 0.0f);
}

void ScrollList::ScrollTo(float offset) {
    m_speed = 0;
    SetOffset(Clamp(offset, 0, GetMaxOffset()));
}

void ScrollList::OnBeginDrag(const PointerEvent& /*event*/) {
    m_isDragging = true;
    m_speed = 0;
}

void ScrollList::OnDrag(const PointerEvent& event) {
    const float offset = GetOffset();
    const bool isBeyondEnd = offset < 0 || offset > GetMaxOffset();
    // Turns pixels into canvas units: 20 pixels at a scale factor of 0.5 move 40 units, or 14
    // beyond an end.
    const float step = Along(event.delta) / Canvas::ScaleFactor() * (isBeyondEnd ? OVERSCROLL_GRIP : 1);
    // Blending over several events keeps one jerky step from deciding the speed at release.
    m_speed = Lerp(m_speed, step / Time::TICK, SPEED_SMOOTHING);
    SetOffset(offset + step);
}

void ScrollList::OnEndDrag(const PointerEvent& /*event*/) {
    m_isDragging = false;
}

void ScrollList::OnScroll(float notches) {
    // Positive notches lead back to the start: from 300, one notch gives 160.
    ScrollTo(GetOffset() - notches * UNITS_PER_NOTCH);
}

void ScrollList::OnLateUpdate() {
    if (m_isDragging || !m_content) {
        return;
    }
    const float offset = GetOffset() + m_speed * Time::TICK;
    const float inRange = Clamp(offset, 0, GetMaxOffset());
    m_speed *= offset == inRange ? SPEED_KEPT : SPEED_KEPT_BEYOND_END;
    if (std::abs(m_speed) < SLOWEST_COAST) {
        m_speed = 0;
    }
    // Less than one unit outside snaps to the end, as easing alone would only creep closer.
    // Otherwise a fifth of the excess goes each tick: 50 becomes 40.
    SetOffset(std::abs(offset - inRange) < 1 ? inRange : Lerp(offset, inRange, SPRING_BACK));
}

void ScrollList::OnDisable() {
    // If a drag were still marked after disabling, OnLateUpdate would go on returning early.
    m_isDragging = false;
    m_speed = 0;
}

void ScrollList::SetOffset(float offset) {
    const Vec2 position = m_content->GetAnchoredPosition();
    m_content->SetAnchoredPosition(m_horizontal ? Vec2(-offset, position.y) : Vec2(position.x, offset));
}

} // namespace pw

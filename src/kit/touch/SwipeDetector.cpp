#include "kit/touch/SwipeDetector.h"

#include "engine/fields/Fields.h"
#include "engine/input/Input.h"
#include "engine/scene/Time.h"

namespace pw {

PW_REGISTER(SwipeDetector);

void SwipeDetector::Describe(Fields<SwipeDetector>& fields) {
    fields.Add("maxAngleDiff", &SwipeDetector::m_maxAngleDiff);
    fields.Add("minDist", &SwipeDetector::m_minDist);
    fields.Add("minSpeed", &SwipeDetector::m_minSpeed);
    fields.Add("onSwipeUp", &SwipeDetector::m_onSwipeUp);
    fields.Add("onSwipeDown", &SwipeDetector::m_onSwipeDown);
    fields.Add("onSwipeLeft", &SwipeDetector::m_onSwipeLeft);
    fields.Add("onSwipeRight", &SwipeDetector::m_onSwipeRight);
}

void SwipeDetector::OnUpdate() {
    const Pointer& pointer = Input::GetPointer();
    if (pointer.wentDown) {
        m_startPos = pointer.position;
        m_mouseDownTime = Time::Now();
    } else if (pointer.wentUp) {
        const Vec2 stroke = pointer.position - m_startPos;
        const auto duration = static_cast<float>(Time::Now() - m_mouseDownTime);
        if (glm::length(stroke) > std::max(m_minDist, m_minSpeed * duration)) {
            RaiseSwipe(stroke);
        }
    }
}

void SwipeDetector::RaiseSwipe(Vec2 stroke) const {
    const float fromLeft = Angle(Vec3(stroke, 0), -Axis::RIGHT);
    const float fromUp = Angle(Vec3(stroke, 0), Axis::UP);
    if (fromLeft < m_maxAngleDiff) {
        m_onSwipeRight.Invoke();
    } else if (180 - fromLeft < m_maxAngleDiff) {
        m_onSwipeLeft.Invoke();
    } else if (fromUp < m_maxAngleDiff) {
        m_onSwipeUp.Invoke();
    } else if (180 - fromUp < m_maxAngleDiff) {
        m_onSwipeDown.Invoke();
    }
}

} // namespace pw

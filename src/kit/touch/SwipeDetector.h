#pragma once

#include "engine/fields/ActionList.h"
#include "engine/scene/Component.h"

namespace pw {

/// Runs actions on a quick stroke. Left and right are named for the page that the stroke would pull in, so a stroke
/// towards the left is a swipe right; up and down are named for the stroke.
class SwipeDetector : public Component {
public:
    static void Describe(Fields<SwipeDetector>& fields);

private:
    void OnUpdate() override;
    void RaiseSwipe(Vec2 stroke) const;

    float m_maxAngleDiff = 45;
    float m_minDist = 60;    // pixels
    float m_minSpeed = 1500; // pixels a second
    ActionList m_onSwipeUp;
    ActionList m_onSwipeDown;
    ActionList m_onSwipeLeft;
    ActionList m_onSwipeRight;

    Vec2 m_startPos{0};
    double m_mouseDownTime = 0;
};

} // namespace pw

#pragma once

#include "base/math/Random.h"
#include "playtest/Bot.h"

namespace pw {

/// A visit to the city map through the pointer: the fair bot banks every pile and opens every wall it may, the harsh
/// one leaves at once, and the monkey drags, pinches and taps about before it goes.
class MapPlay {
public:
    MapPlay(Session& session, Policy policy, RandomStream& random)
        : m_session(session), m_policy(policy), m_random(random) {}

    /// From the start screen's map button back to a start screen.
    void Visit();

private:
    void WaitForTheMap();
    void FinishLesson();
    void Collect();
    void Open();
    void Monkey();
    /// Drags the map until the point is in the middle third of the screen; false when it will not come.
    bool BringIntoView(Vec3 world);
    void Drag(Vec2 from, Vec2 to, int frames);
    void Pinch(float from, float to, int frames);
    void Tap(Vec3 world);
    void Leave();

    Session& m_session;
    Policy m_policy;
    RandomStream& m_random;
};

} // namespace pw

#pragma once

#include "engine/scene/Component.h"

namespace pw {

class Rigidbody;

/// Pushes its object's body over the ground, in the direction of a drag.
class InfinityControls : public Component {
public:
    enum class Direction { NON_INVERT, INVERT };

    static void Describe(Fields<InfinityControls>& fields);

    /// Zero while nothing is held.
    Vec3 GetMoveDirecrtion() const { return m_directionVec; }
    float GetSpeed() const { return m_speed; }
    void MoveInDirection(Vec3 direction);

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnPhysicsStep() override { MoveInDirection(m_directionVec); }

    float m_speed = 10;
    float m_rotationLerp = 0.5f; // the share of the turn for each step
    Direction m_direction = Direction::NON_INVERT;
    bool m_setLookAt = false;

    Ref<Rigidbody> m_body;
    Vec2 m_initialMousePress{0}; // shares of the screen
    Vec3 m_directionVec{0};
};

} // namespace pw

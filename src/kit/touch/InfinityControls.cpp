#include "kit/touch/InfinityControls.h"

#include "engine/fields/Fields.h"
#include "engine/input/Display.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Time.h"

namespace pw {

PW_REGISTER(InfinityControls);

void InfinityControls::Describe(Fields<InfinityControls>& fields) {
    fields.Add("speed", &InfinityControls::m_speed);
    fields.Add("rotationLerp", &InfinityControls::m_rotationLerp);
    fields.Add("direction", &InfinityControls::m_direction);
    fields.Add("setLookAt", &InfinityControls::m_setLookAt);
}

void InfinityControls::MoveInDirection(Vec3 direction) {
    if (direction == Vec3(0)) {
        return;
    }
    const Vec3 heading = m_direction == Direction::INVERT ? -direction : direction;
    m_body->AddForce(heading * m_speed * Time::DeltaTime());
    if (m_setLookAt) {
        Object().SetRotation(Slerp(Object().Rotation(), LookRotation({heading.x, 0, heading.z}), m_rotationLerp));
    }
}

void InfinityControls::OnCreate() {
    m_body = GetComponent<Rigidbody>();
}

void InfinityControls::OnUpdate() {
    const Pointer& pointer = Input::GetPointer();
    const Vec2 position = pointer.position / Display::Size();
    if (pointer.wentDown) {
        m_initialMousePress = position;
    }
    const Vec2 drag = pointer.isDown ? Normalized(position - m_initialMousePress) : Vec2(0);
    m_directionVec = {drag.x, 0, drag.y};
}

} // namespace pw

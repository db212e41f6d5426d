/*
 * Moves a test body by joystick input, which arrives through the control callbacks and is applied
 * in the physics step. The other two components only subscribe to a stage event and name a field.
 */
#include "game/patrol/spare/TestRig.h"

#include "engine/fields/Fields.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Time.h"
#include "game/common/GameplayEvents.h"
#include "kit/touch/VirtualJoystick.h"

namespace pw {

PW_REGISTER(DummyPlayer);
PW_REGISTER(DummyDriver);
PW_REGISTER(Fugitive);

void DummyPlayer::Describe(Fields<DummyPlayer>& fields) {
    fields.Add("speed", &DummyPlayer::m_speed);
}

void DummyPlayer::ControlStop() {
    // Cleared so that the next touch does not set off in the old direction before ControlChanged
    // has supplied a new one.
    m_direction = Vec3(0);
    m_inputDown = false;
}

void DummyPlayer::OnCreate() {
    GetComponent<VirtualJoystick>()->RegisterControllable(this);
    m_rigidbody = GetComponent<Rigidbody>();
}

void DummyPlayer::OnPhysicsStep() {
    if (m_inputDown) {
        // At a speed of 5, a full push to the right moves the body 0.1 units in a step of 0.02
        // seconds.
        m_rigidbody->MovePosition(Object().Position() + m_direction * m_speed * Time::DeltaTime());
    }
}

void DummyPlayer::OnTriggerEnter(Collider& other) {
    GameplayEvents::SendCoinCollectedEvent();
    other.Object().Destroy();
}

void DummyDriver::OnCreate() {
    GameplayEvents::MinigameStarted.Add(this, &DummyDriver::OnMinigameStarted);
}

void Fugitive::Describe(Fields<Fugitive>& fields) {
    fields.Add("car", &Fugitive::m_car);
}

} // namespace pw

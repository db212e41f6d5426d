/*
 * Spins a wheel by adding up its own x angle, which wraps so that 350 plus 20 gives 10; one
 * mounted at a y angle of 180 subtracts instead. It listens only while enabled.
 */
#include "game/patrol/player/PlayerWheel.h"

#include "engine/fields/Fields.h"
#include "game/common/GameplayEvents.h"

namespace pw {

PW_REGISTER(PlayerWheel);

void PlayerWheel::OnCreate() {
    m_euler = Object().LocalEulerAngles();
    m_reverseSpinDirection = Approximately(m_euler.y, 180);
}

void PlayerWheel::OnEnable() {
    GameplayEvents::RotatePlayerWheel.Add(this, &PlayerWheel::Spin);
}

void PlayerWheel::OnDisable() {
    GameplayEvents::RotatePlayerWheel.Remove(this, &PlayerWheel::Spin);
}

void PlayerWheel::Spin(float angle) {
    m_euler.x = Repeat(m_euler.x + (m_reverseSpinDirection ? -angle : angle), 360);
    Object().SetLocalEulerAngles(m_euler);
}

} // namespace pw

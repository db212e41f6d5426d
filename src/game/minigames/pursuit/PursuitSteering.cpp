/*
 * Keeps the wheel and the body's lean from step to step. The wheel follows the finger's distance
 * from where it went down, added to where the wheel stood then, and eases back once the finger
 * lifts. `HardTurn` overrides both for good.
 */
#include "game/minigames/pursuit/PursuitSteering.h"

#include "game/common/Tuning.h"

namespace pw {

namespace {

constexpr float OUT_OF_BOUNDS_RESET = 10;
constexpr float CAR_YAW_AMOUNT = 20;
constexpr float YAW_DECAY = 3;

} // namespace

void PursuitSteering::Step(std::optional<float> finger, float carX, float seconds) {
    m_yaw = Lerp(m_yaw, 0, seconds * YAW_DECAY);
    if (m_hardTurn) {
        return;
    }
    if (!finger) {
        m_pressPos.reset();
        m_rotationAmount = MoveTowards(m_rotationAmount, 0, LocalTuning().wheelResetSpeed * seconds);
    } else if (!m_pressPos) {
        m_pressPos = finger;
        m_residualRotation = m_rotationAmount;
        m_previousDiff = 0;
    } else {
        Drag(*finger - *m_pressPos, carX, seconds);
    }
}

void PursuitSteering::Drag(float distance, float carX, float seconds) {
    // With a maximum of 30 and a turn amount of 60, dragging beyond 0.5 of the screen's width adds
    // nothing.
    const float limit = LocalTuning().chaseMaxTurn / LocalTuning().chaseTurnAmount;
    const float steer = Clamp(distance, -limit, limit);
    // Judged by where the wheel would end up, or a finger put down in mid-turn could hold the car's nose off the road.
    const float wanted = steer + m_residualRotation;
    if ((wanted < 0 && carX < m_road.minPos) || (wanted > 0 && carX > m_road.maxPos)) {
        m_rotationAmount = MoveTowards(m_rotationAmount, 0, OUT_OF_BOUNDS_RESET * seconds);
        return;
    }
    m_rotationAmount = wanted;
    // Only the change in the drag leans the body: from 0.1 to 0.15 adds 0.05 * 20 = 1 degree,
    // while a still finger lets the lean decay.
    m_yaw += (steer - std::exchange(m_previousDiff, steer)) * CAR_YAW_AMOUNT;
}

void PursuitSteering::HardTurn(std::optional<float> side) {
    m_hardTurn = true;
    m_rotationAmount = side.value_or(m_rotationAmount);
}

} // namespace pw

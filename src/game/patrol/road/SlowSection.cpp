/*
 * Keeps a flag from trigger events: a collider with the player's tag sets it on entry and clears
 * it on exit.
 */
#include "game/patrol/road/SlowSection.h"

#include "engine/fields/Fields.h"
#include "engine/physics/Collider.h"

namespace pw {

PW_REGISTER(SlowSection);

void SlowSection::OnTriggerEnter(Collider& other) {
    m_containsPlayer = m_containsPlayer || other.HasTag(Tags::PLAYER);
}

void SlowSection::OnTriggerExit(Collider& other) {
    m_containsPlayer = m_containsPlayer && !other.HasTag(Tags::PLAYER);
}

} // namespace pw

/*
 * Plays the officer's side of the taser scene in two steps. The fired event only starts the wield
 * animation; that animation's own event then calls TaserFired, which tases the suspect and writes
 * the ticket one second later.
 */
#include "game/minigames/story/taser/Cop.h"

#include "engine/animation/Animator.h"
#include "engine/fields/Fields.h"
#include "game/common/GameplayEvents.h"
#include "game/minigames/story/taser/Suspect.h"

namespace pw {

namespace {

constexpr float TICKET_AFTER = 1; // real seconds from the shot to the ticket
constexpr float TICKET_HOLD = 2;

} // namespace

PW_REGISTER(Cop);

void Cop::Describe(Fields<Cop>& fields) {
    fields.Add("animator", &Cop::m_animator);
    fields.Add("suspect", &Cop::m_suspect);
    fields.Action("TaserFired", &Cop::TaserFired);
}

void Cop::OnCreate() {
    GameplayEvents::TaserFiredEvent.Add(this, &Cop::ShootTaser);
}

void Cop::OnDestroy() {
    GameplayEvents::TaserFiredEvent.Remove(this, &Cop::ShootTaser);
}

void Cop::ShootTaser() {
    m_animator->Play(ANIM_WIELD_TASER);
}

void Cop::TaserFired() {
    // Run as a routine because the ticket has to wait; the suspect is tased at once, before the
    // first wait.
    StartRoutine(TaseAndTicket());
}

Routine Cop::TaseAndTicket() {
    m_suspect->Tase();
    co_await RealSeconds(TICKET_AFTER);
    WriteTicket();
    co_await RealSeconds(TICKET_HOLD);
}

void Cop::WriteTicket() {
    m_animator->Play(ANIM_TICKET);
}

} // namespace pw

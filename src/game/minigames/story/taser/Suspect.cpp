#include "game/minigames/story/taser/Suspect.h"

#include "engine/animation/Animator.h"
#include "engine/fields/Fields.h"
#include "engine/scene/Time.h"

namespace pw {

PW_REGISTER(Suspect);

void Suspect::Describe(Fields<Suspect>& fields) {
    fields.Add("animator", &Suspect::m_animator);
}

void Suspect::OnCreate() {
    m_animator->Play(ANIM_WALK);
    const Vec3 from = Object().Position();
    m_walk = StartRoutine(Walk(from, from + Object().Forward() * WALK_DISTANCE));
}

/// Not snapped to its end: it stops where the last frame of the walk left it.
Routine Suspect::Walk(Vec3 from, Vec3 to) {
    for (float walked = 0; walked < WALK_TIME; walked += Time::DeltaTime()) {
        Object().SetPosition(Lerp(from, to, walked / WALK_TIME));
        co_await NextFrame();
    }
}

void Suspect::Tase() {
    m_walk.Stop();
    m_animator->Play(ANIM_ELECTROCUTED);
}

} // namespace pw

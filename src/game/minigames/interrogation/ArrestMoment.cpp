#include "game/minigames/interrogation/ArrestMoment.h"

#include "engine/fields/Fields.h"
#include "game/common/GameplayEvents.h"
#include "kit/AnimatorHelper.h"

namespace pw {

PW_REGISTER(ArrestMoment);

void ArrestMoment::Describe(Fields<ArrestMoment>& fields) {
    fields.Add("animatorHelper", &ArrestMoment::m_animatorHelper);
}

void ArrestMoment::OnCreate() {
    GameplayEvents::PlayerChoiceEvent.Add(this, &ArrestMoment::OnPlayerChoice);
}

void ArrestMoment::OnPlayerChoice(PlayerChoice choice, bool /*giveProgression*/, MinigameType type) {
    if (choice == PlayerChoice::ARREST && type == MinigameType::INTERROGATION) {
        m_animatorHelper->Play(ANIM_ARREST);
    }
}

} // namespace pw

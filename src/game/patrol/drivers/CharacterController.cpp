#include "game/patrol/drivers/CharacterController.h"

#include "engine/fields/Fields.h"
#include "engine/render/Sprite.h"
#include "kit/AnimatorHelper.h"

namespace pw {

PW_REGISTER(CharacterController);

void CharacterController::Describe(Fields<CharacterController>& fields) {
    fields.Add("animatorHelper", &CharacterController::m_animatorHelper);
    fields.Add("mugShot", &CharacterController::m_mugShot);
    fields.Add("head", &CharacterController::m_head);
    fields.Add("seatbelt", &CharacterController::m_seatbelt);
}

void CharacterController::DisableSeatbelt() {
    if (m_seatbelt) {
        m_seatbelt->SetActive(false);
    }
}

void CharacterController::Play(std::string_view state, Callback<> onComplete) {
    constexpr float CROSS_FADE = 0.1f; // a decision can interrupt any of them
    const bool isActing = !m_animatorHelper->GetCurrentStateName().empty();
    m_animatorHelper->Play(state, std::move(onComplete), 0, false, isActing ? CROSS_FADE : 0);
}

} // namespace pw

/*
 * Plays the named state on the light bar's animator; a bar that has none ignores the call, so
 * callers need not check.
 */
#include "game/patrol/player/PoliceLightController.h"

#include "engine/fields/Fields.h"
#include "kit/AnimatorHelper.h"

namespace pw {

PW_REGISTER(PoliceLightController);

void PoliceLightController::Describe(Fields<PoliceLightController>& fields) {
    fields.Add("animatorHelper", &PoliceLightController::m_animatorHelper);
}

void PoliceLightController::Play(std::string_view state) {
    if (m_animatorHelper) {
        m_animatorHelper->Play(state);
    }
}

} // namespace pw

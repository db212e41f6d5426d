/*
 * Shows a line by switching the object off and on, which restarts its entrance, and then setting
 * the text; hides it by playing the outro clip, with the object left active.
 */
#include "game/minigames/interrogation/SpeechBubbleController.h"

#include "engine/fields/Fields.h"
#include "engine/ui/graphics/Text.h"
#include "kit/AnimatorHelper.h"

namespace pw {

PW_REGISTER(SpeechBubbleController);

void SpeechBubbleController::Describe(Fields<SpeechBubbleController>& fields) {
    fields.Add("textOnScreen", &SpeechBubbleController::m_textOnScreen);
    fields.Add("animatorHelper", &SpeechBubbleController::m_animatorHelper);
}

void SpeechBubbleController::ShowText(std::string text) {
    // A second line makes its entrance as the first did.
    Object().SetActive(false);
    Object().SetActive(true);
    m_textOnScreen->SetText(std::move(text));
}

void SpeechBubbleController::HideText() {
    m_animatorHelper->Play(ANIM_INTBUBBLE_OUTRO);
}

} // namespace pw

/*
 * Handles the press of a story answer: haptics, sound and analytics at once, then an advert call
 * whose callback sends the decision. What the player feels and hears depends on whether the answer
 * is a failing one. The pressed flag lets one press through until `Rearm` clears it.
 */
#include "game/minigames/story/screen/ChoiceButton.h"

#include "core/AdLocations.h"
#include "core/Brelvo.h"
#include "core/Ruzevore.h"
#include "core/audio/AudioSoundList.h"
#include "engine/fields/Fields.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "game/common/GameplayEvents.h"

namespace pw {

namespace {

constexpr float CHOICE_PULSE_GAP = 0.1f; // seconds between the pulses of a press
constexpr int FAIL_PULSES = 15;
constexpr int PASS_PULSES = 8;

} // namespace

PW_REGISTER(ChoiceButton);

void ChoiceButton::Describe(Fields<ChoiceButton>& fields) {
    fields.Add("text", &ChoiceButton::m_text);
    fields.Add("icon", &ChoiceButton::m_icon);
    fields.Add("passState", &ChoiceButton::m_passState);
    fields.Action("Button_Pressed", &ChoiceButton::Button_Pressed);
}

void ChoiceButton::SetupButton(const std::string& text, Stage::StagePassStates state) {
    m_text->SetText(text);
    m_passState = state;
}

void ChoiceButton::SetIcon(const std::shared_ptr<Sprite>& sprite) {
    // The picture is optional, unlike the caption, which must be assigned.
    if (m_icon) {
        m_icon->SetSprite(sprite);
        m_icon->Object().SetActive(sprite != nullptr);
    }
}

void ChoiceButton::Button_Pressed() {
    // Reads and sets the flag in one step, before any effect, so a second press cannot send a
    // second decision.
    if (std::exchange(m_pressed, true)) {
        return;
    }
    const bool isFail = m_passState == Stage::StagePassStates::FAIL;
    Brelvo::TriggerHapticsBurst(isFail ? FAIL_PULSES : PASS_PULSES, CHOICE_PULSE_GAP,
                                isFail ? HapticType::MEDIUM : HapticType::LIGHT);
    const AudioSoundList& sounds = Ruzevore::Audio()->AudioSoundList();
    Brelvo::PlayOneShotSFX(isFail ? sounds.incorrectChoiceStory : sounds.correctChoiceStory, 1,
                           AudioManager::CHANNEL_SFX, 1);
    GameplayEvents::SendPoliceStoryDecisionAnalytics(m_passState);
    // The callback gets a copy of the state rather than the button, so it does not depend on the
    // button still existing or keeping its setup when it runs.
    const Stage::StagePassStates state = m_passState;
    Brelvo::ShowInterstitialAd(AdLocations::InterstitialLocations::PS_BUTTON_PRESS,
                               [state] { GameplayEvents::SendDecisionInputEvent(state); });
}

} // namespace pw

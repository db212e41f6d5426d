/*
 * Announces a new tool and offers a reward video, with a refusal that appears only after a delay.
 * A finished video, the refusal button and the back key all lead to `Answer`, which lets one
 * answer through, runs the caller's callback and closes the pop-up.
 */
#include "game/rewards/tools/NewToolUnlockedPopUp.h"

#include "core/AdLocations.h"
#include "core/Brelvo.h"
#include "engine/fields/Fields.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "game/rewards/tools/ToolScriptable.h"

namespace pw {

PW_REGISTER(NewToolUnlockedPopUp);

void NewToolUnlockedPopUp::Describe(Fields<NewToolUnlockedPopUp>& fields) {
    fields.Inherit<PopUpBase>();
    fields.Add("icon", &NewToolUnlockedPopUp::m_icon);
    fields.Add("noThanksButton", &NewToolUnlockedPopUp::m_noThanksButton);
    fields.Add("toolText", &NewToolUnlockedPopUp::m_toolText);
    fields.Add("descriptionText", &NewToolUnlockedPopUp::m_descriptionText);
    fields.Action("GetRewardPressed", &NewToolUnlockedPopUp::GetRewardPressed);
    fields.Action("NoThanksPressed", &NewToolUnlockedPopUp::NoThanksPressed);
}

void NewToolUnlockedPopUp::Config(const ToolScriptable& unlockedTool, Callback<> onComplete) {
    m_icon->SetSprite(unlockedTool.icon);
    m_toolText->SetText(Brelvo::GetLocalisedText(unlockedTool.unlockText));
    m_descriptionText->SetText(Brelvo::GetLocalisedText(unlockedTool.descriptionKey));
    m_onComplete = std::move(onComplete);
    StartRoutine(ShowNoThanks());
    AudioPlayer::Play(AudioPlayer::Sounds::MENU_UNLOCK_NEW_ACTION);
}

Routine NewToolUnlockedPopUp::ShowNoThanks() {
    // The button is activated only after the wait, which also holds off the back key.
    co_await Seconds(NO_THANKS_WAIT);
    m_noThanksButton->SetActive(true);
}

void NewToolUnlockedPopUp::GetRewardPressed() {
    // Asking for the video does not count as an answer, so the pop-up stays open until the reward
    // succeeds or the player declines.
    if (!m_answered) {
        Brelvo::ShowRewardAd(AdLocations::RewardLocations::TOOL_UNLOCK, {this, &NewToolUnlockedPopUp::OnRewardSuccess});
    }
}

void NewToolUnlockedPopUp::OnRewardSuccess() {
    Answer(AudioPlayer::Sounds::MENU_CORRECT_CHOICE);
}

void NewToolUnlockedPopUp::NoThanksPressed() {
    Answer(AudioPlayer::Sounds::MENU_INCORRECT_CHOICE);
}

void NewToolUnlockedPopUp::OnHardBackPressed() {
    // Back stands for a refusal, and so does nothing until refusing is possible.
    if (m_noThanksButton->IsActiveSelf()) {
        NoThanksPressed();
    }
}

void NewToolUnlockedPopUp::Answer(AudioPlayer::Sounds sound) {
    // Sets the flag and tests its old value in one step, so a second answer, such as a refusal
    // after the reward, neither plays a sound nor calls back.
    if (std::exchange(m_answered, true)) {
        return;
    }
    AudioPlayer::Play(sound);
    m_onComplete.CallOnce();
    Close();
}

} // namespace pw

/*
 * Runs the settings pop-up, whose switches read and write the audio and haptics services directly,
 * so the pop-up keeps no copy of either state. OnStart shows the current state without a slide;
 * each press then flips the service's value first and animates the switch to match. The support
 * button hands a letter to SupportMail and then shows the address in a note, and the privacy
 * button opens the link from the game settings.
 */
#include "core/popups/PopUpSettings.h"

#include "core/Brelvo.h"
#include "core/localisation/LocalisationKeys.h"
#include "core/popups/SupportMail.h"
#include "core/ui/UIAnimator.h"
#include "engine/fields/Fields.h"
#include "engine/ui/graphics/Text.h"
#include "platform/Platform.h"
#include "platform/services/UrlOpener.h"
#include "settings/GameSettings.h"

#include <string>

namespace pw {
namespace {

// Used on opening, with the plain "On" and "Off" animations; SlideSwitch plays the sliding ones
// after a press.
void ShowSwitch(UIAnimator* toggle, bool isOn) {
    if (toggle) {
        toggle->PlayAnimation(isOn ? "On" : "Off");
    }
}

void SlideSwitch(UIAnimator* toggle, bool isOn) {
    if (toggle) {
        toggle->PlayAnimation(isOn ? "SlideOn" : "SlideOff");
    }
    // This stands outside the check, so a switch without an animator still gets its sound.
    const AudioSoundList& sounds = Ruzevore::Audio()->AudioSoundList();
    Brelvo::PlaySFX(isOn ? sounds.ButtonPositive : sounds.ButtonNegative);
}

// Gives an empty text when there are no game settings, which ConfigurePrivacyPolicy takes as a
// reason to hide the button.
std::string PrivacyPolicyLink() {
    const auto settings = Brelvo::GetGameSettings();
    return settings ? settings->gdpr->privacyPolicyLink : "";
}

} // namespace

PW_REGISTER(PopUpSettings);

void PopUpSettings::Describe(Fields<PopUpSettings>& fields) {
    fields.Inherit<PopUpBase>();
    fields.Add("soundToggle", &PopUpSettings::m_soundToggle);
    fields.Add("hapticToggleGroup", &PopUpSettings::m_hapticToggleGroup);
    fields.Add("hapticToggle", &PopUpSettings::m_hapticToggle);
    fields.Add("privacyPolicyButton", &PopUpSettings::m_privacyPolicyButton);
    fields.Add("soundOnIcon", &PopUpSettings::m_soundOnIcon);
    fields.Add("soundOffIcon", &PopUpSettings::m_soundOffIcon);
    fields.Add("supportNote", &PopUpSettings::m_supportNote);
    fields.Action("OnSoundTogglePressed", &PopUpSettings::OnSoundTogglePressed);
    fields.Action("OnHapticTogglePressed", &PopUpSettings::OnHapticTogglePressed);
    fields.Action("OnEmailPressed", &PopUpSettings::OnEmailPressed);
    fields.Action("OnPrivacyPolicyPressed", &PopUpSettings::OnPrivacyPolicyPressed);
    fields.Action("OnClosePressed", &PopUpSettings::OnClosePressed);
}

void PopUpSettings::OnStart() {
    ConfigureSound();
    ConfigureHaptic();
    ConfigurePrivacyPolicy();
    if (m_supportNote) {
        // The note stays hidden until OnEmailPressed has a result to show in it.
        m_supportNote->Object().SetActive(false);
    }
    Ruzevore::Audio()->PlayButtonPositive();
}

void PopUpSettings::ConfigureSound() {
    ShowSwitch(m_soundToggle, Ruzevore::Audio()->SFXEnabled());
    ShowSoundIcon(Ruzevore::Audio()->SFXEnabled());
}

void PopUpSettings::ShowSoundIcon(bool isOn) {
    // The icons work as a pair: if only one is assigned, neither is touched.
    if (m_soundOnIcon && m_soundOffIcon) {
        m_soundOnIcon->SetActive(isOn);
        m_soundOffIcon->SetActive(!isOn);
    }
}

void PopUpSettings::ConfigureHaptic() {
    // The whole row is hidden on a device without haptics, not just the switch.
    m_hapticToggleGroup->SetActive(Ruzevore::Haptics()->GetSupported());
    ShowSwitch(m_hapticToggle, Ruzevore::Haptics()->GetEnabled());
}

void PopUpSettings::ConfigurePrivacyPolicy() {
    m_privacyPolicyButton->SetActive(!PrivacyPolicyLink().empty());
}

void PopUpSettings::OnSoundTogglePressed() {
    const bool isOn = !Ruzevore::Audio()->SFXEnabled();
    // The service changes before SlideSwitch asks for its sound, so when sound is turned on, that
    // request already finds effects enabled.
    Ruzevore::Audio()->SetSFXEnabled(isOn);
    SlideSwitch(m_soundToggle, isOn);
    ShowSoundIcon(isOn);
}

void PopUpSettings::OnHapticTogglePressed() {
    const bool isOn = !Ruzevore::Haptics()->GetEnabled();
    Ruzevore::Haptics()->SetEnabled(isOn);
    SlideSwitch(m_hapticToggle, isOn);
}

void PopUpSettings::OnEmailPressed() {
    if (Brelvo::IsInAirplaneMode()) {
        // In airplane mode no letter is composed, and the note stays as it was.
        Brelvo::ShowPopUpInfo({});
        Ruzevore::Audio()->PlayButtonNegative();
        return;
    }
    const bool isTaken = CreateEmail();
    Ruzevore::Audio()->PlayButtonPositive();
    // A program can take the letter and still open nothing, so the address stays in sight either way.
    if (m_supportNote) {
        // The address is looked up by its own key and passed as an argument to the outer text, so
        // both wordings can contain it. The result of CreateEmail changes only the wording.
        m_supportNote->SetText(Brelvo::GetLocalisedText(
            isTaken ? LocalisationKeys::SettingsScreen_WriteToUs : LocalisationKeys::SettingsScreen_NoMailProgram,
            Brelvo::GetLocalisedText(LocalisationKeys::SettingsScreen_EmailRecipient)));
        m_supportNote->Object().SetActive(true);
    }
}

bool PopUpSettings::CreateEmail() {
    // The recipient is passed as finished text, but the subject and body as keys, because Compose
    // fills in their arguments itself.
    return SupportMail::Compose(Brelvo::GetLocalisedText(LocalisationKeys::SettingsScreen_EmailRecipient),
                                LocalisationKeys::SettingsScreen_EmailSubject,
                                LocalisationKeys::SettingsScreen_EmailBody);
}

void PopUpSettings::OnPrivacyPolicyPressed() {
    Platform::Get().urlOpener.Open(PrivacyPolicyLink());
}

} // namespace pw

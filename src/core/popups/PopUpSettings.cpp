#include "core/popups/PopUpSettings.h"

#include "core/Brelvo.h"
#include "core/localisation/LocalisationKeys.h"
#include "core/popups/SupportMail.h"
#include "core/ui/UIAnimator.h"
#include "engine/fields/Fields.h"
#include "platform/Platform.h"
#include "platform/services/UrlOpener.h"
#include "settings/GameSettings.h"

#include <string>

namespace pw {
namespace {

void ShowSwitch(UIAnimator* toggle, bool isOn) {
    if (toggle) {
        toggle->PlayAnimation(isOn ? "On" : "Off");
    }
}

void SlideSwitch(UIAnimator* toggle, bool isOn) {
    if (toggle) {
        toggle->PlayAnimation(isOn ? "SlideOn" : "SlideOff");
    }
    const AudioSoundList& sounds = Ruzevore::Audio()->AudioSoundList();
    Brelvo::PlaySFX(isOn ? sounds.ButtonPositive : sounds.ButtonNegative);
}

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
    Ruzevore::Audio()->PlayButtonPositive();
}

void PopUpSettings::ConfigureSound() {
    ShowSwitch(m_soundToggle, Ruzevore::Audio()->SFXEnabled());
}

void PopUpSettings::ConfigureHaptic() {
    m_hapticToggleGroup->SetActive(Ruzevore::Haptics()->GetSupported());
    ShowSwitch(m_hapticToggle, Ruzevore::Haptics()->GetEnabled());
}

void PopUpSettings::ConfigurePrivacyPolicy() {
    m_privacyPolicyButton->SetActive(!PrivacyPolicyLink().empty());
}

void PopUpSettings::OnSoundTogglePressed() {
    const bool isOn = !Ruzevore::Audio()->SFXEnabled();
    Ruzevore::Audio()->SetSFXEnabled(isOn);
    SlideSwitch(m_soundToggle, isOn);
}

void PopUpSettings::OnHapticTogglePressed() {
    const bool isOn = !Ruzevore::Haptics()->GetEnabled();
    Ruzevore::Haptics()->SetEnabled(isOn);
    SlideSwitch(m_hapticToggle, isOn);
}

void PopUpSettings::OnEmailPressed() {
    if (Brelvo::IsInAirplaneMode()) {
        Brelvo::ShowPopUpInfo({});
        Ruzevore::Audio()->PlayButtonNegative();
    } else {
        CreateEmail();
        Ruzevore::Audio()->PlayButtonPositive();
    }
}

void PopUpSettings::CreateEmail() {
    SupportMail::Compose(Brelvo::GetLocalisedText(LocalisationKeys::SettingsScreen_EmailRecipient),
                         LocalisationKeys::SettingsScreen_EmailSubject, LocalisationKeys::SettingsScreen_EmailBody);
}

void PopUpSettings::OnPrivacyPolicyPressed() {
    Platform::Get().urlOpener.Open(PrivacyPolicyLink());
}

} // namespace pw

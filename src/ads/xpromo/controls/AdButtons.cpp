/*
 * Two toggles behind the advert's buttons: each click flips a flag and shows or hides the linked
 * scene objects to match. The audio one also sends its new state out as an event, while the policy
 * one changes just its own panel.
 */
#include "ads/xpromo/controls/AdButtons.h"

#include "ads/xpromo/XPromoEvents.h"
#include "engine/fields/Fields.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/controls/Button.h"

namespace pw {

PW_REGISTER(AdAudioController);
PW_REGISTER(InfoButtonController);

void AdAudioController::Describe(Fields<AdAudioController>& fields) {
    fields.Add("AudioOnGB", &AdAudioController::m_AudioOnGB);
    fields.Add("AudioOffGB", &AdAudioController::m_AudioOffGB);
    fields.Action("ToggleAudio", &AdAudioController::ToggleAudio);
}

void AdAudioController::ToggleAudio() {
    // Flipped first, so the icons and the event carry the new state: the first click gives false,
    // hiding the on icon and showing the off icon.
    m_isAudioEnabled = !m_isAudioEnabled;
    if (m_AudioOnGB) {
        m_AudioOnGB->SetActive(m_isAudioEnabled);
    }
    if (m_AudioOffGB) {
        m_AudioOffGB->SetActive(!m_isAudioEnabled);
    }
    XPromoDisplayDriverEvents::SendAudioButtonClickedEvent(m_isAudioEnabled);
}

void InfoButtonController::Describe(Fields<InfoButtonController>& fields) {
    fields.Add("policyObject", &InfoButtonController::m_policyObject);
    fields.Add("policyClickButton", &InfoButtonController::m_policyClickButton);
    fields.Action("OpenPolicy", &InfoButtonController::OpenPolicy);
}

void InfoButtonController::OpenPolicy() {
    m_policyIsEnabled = !m_policyIsEnabled;
    if (m_policyObject) {
        m_policyObject->SetActive(m_policyIsEnabled);
    }
}

} // namespace pw

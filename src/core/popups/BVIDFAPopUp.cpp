/*
 * Fills the pop-up's localised texts, shows one of two decline buttons according to the settings,
 * and closes with the player's answer. Init only picks the analytics value, while OnStart prepares
 * everything that is seen. The accept and decline actions both end in Answer, which records the
 * close type; SoftPopupClosed closes without recording one.
 */
#include "core/popups/BVIDFAPopUp.h"

#include "core/Brelvo.h"
#include "core/analytics/PlayerSchemas.h"
#include "core/localisation/LocalisationKeys.h"
#include "engine/fields/Fields.h"
#include "engine/ui/graphics/Text.h"
#include "settings/GameSettings.h"

namespace pw {

PW_REGISTER(BVIDFAPopUp);

void BVIDFAPopUp::Describe(Fields<BVIDFAPopUp>& fields) {
    fields.Inherit<PopUpBase>();
    fields.Add("declineButton", &BVIDFAPopUp::m_declineButton);
    fields.Add("fakeDeclineButton", &BVIDFAPopUp::m_fakeDeclineButton);
    fields.Add("titleText", &BVIDFAPopUp::m_titleText);
    fields.Add("descriptionText", &BVIDFAPopUp::m_descriptionText);
    fields.Add("declineText", &BVIDFAPopUp::m_declineText);
    fields.Add("declineFakeText", &BVIDFAPopUp::m_declineFakeText);
    fields.Add("acceptText", &BVIDFAPopUp::m_acceptText);
    fields.Action("OnDeclinePressed", &BVIDFAPopUp::OnDeclinePressed);
    fields.Action("OnAcceptPressed", &BVIDFAPopUp::OnAcceptPressed);
    fields.Action("SoftPopupClosed", &BVIDFAPopUp::SoftPopupClosed);
}

void BVIDFAPopUp::Init(bool placement) {
    // OnStart makes the same call, so the schema is asked for whether or not Init is used.
    CreateSchema();
    if (const auto schema = GetSchema()) {
        // The placement flag is turned round: true is reported as 0 and false as 1.
        schema->SetValue(placement ? 0 : 1);
    }
}

void BVIDFAPopUp::OnStart() {
    CreateSchema();
    const auto settings = Brelvo::GetGameSettings();
    // Missing settings at either level count as false, which leaves the ordinary decline button
    // showing.
    const bool softForceAccept = settings && settings->idfaSettings && settings->idfaSettings->softForceAccept;
    m_declineButton->SetActive(!softForceAccept);
    m_fakeDeclineButton->SetActive(softForceAccept);
    m_titleText->SetText(Brelvo::GetLocalisedText(LocalisationKeys::IDFA_Title));
    m_descriptionText->SetText(Brelvo::GetLocalisedText(LocalisationKeys::IDFA_Description));
    m_declineText->SetText(Brelvo::GetLocalisedText(LocalisationKeys::IDFA_DontAllowButton));
    // Copied from the other label, so both decline buttons read the same.
    m_declineFakeText->SetText(m_declineText->GetText());
    m_acceptText->SetText(Brelvo::GetLocalisedText(LocalisationKeys::IDFA_Accept));
}

void BVIDFAPopUp::Answer(std::string_view closeType) {
    // The close type has to be in place before Close begins.
    SetCloseType(closeType);
    Close();
}

} // namespace pw

/*
 * Fills the consent pop-up from the policy's data, keeps the agree button locked until the box is
 * ticked, then stores and sends the answer. Configure has to run before any answer, because the
 * answer takes its version from m_data. The body and link texts serve both as the first paragraph
 * and link and as the originals for later copies. Copies, and the first link, are gathered in
 * m_text, which ShowHowToRevoke empties when the same pop-up turns into the page on withdrawing
 * consent.
 */
#include "core/consent/PopUpGDPR.h"

#include "core/Brelvo.h"
#include "core/consent/Consent.h"
#include "core/utils/TimeUtils.h"
#include "engine/fields/Fields.h"
#include "engine/resources/Template.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "platform/Platform.h"
#include "platform/services/UrlOpener.h"
#include "settings/GameSettings.h"

#include <utility>

namespace pw {

PW_REGISTER(PopUpGDPR);

void PopUpGDPR::Describe(Fields<PopUpGDPR>& fields) {
    fields.Inherit<PopUpBase>();
    fields.Add("title", &PopUpGDPR::m_title);
    fields.Add("body", &PopUpGDPR::m_body);
    fields.Add("link", &PopUpGDPR::m_link);
    fields.Add("footer", &PopUpGDPR::m_footer);
    fields.Add("textGroup", &PopUpGDPR::m_textGroup);
    fields.Add("tick", &PopUpGDPR::m_tick);
    fields.Add("ok", &PopUpGDPR::m_ok);
    fields.Add("textOk", &PopUpGDPR::m_textOk);
    fields.Add("acceptGroup", &PopUpGDPR::m_acceptGroup);
    fields.Add("revokeGroup", &PopUpGDPR::m_revokeGroup);
    fields.Add("noThanks", &PopUpGDPR::m_noThanks);
    fields.Add("okLockedSprite", &PopUpGDPR::m_okLockedSprite);
    fields.Action("OnTickPressed", &PopUpGDPR::OnTickPressed);
    fields.Action("OnAgreePressed", &PopUpGDPR::OnAgreePressed);
}

void PopUpGDPR::OnCreate() {
    CreateSchema();
    // The start colour and sprite must be read before ShowAgreeable runs, as it overwrites them.
    // The start colour is later the locked look, the start sprite the unlocked one.
    m_textOkStartColor = m_textOk->GetColor();
    if (const Ref<Image> face = m_ok->GetComponent<Image>()) {
        m_okSprite = face->GetSprite();
    }
    // Brings colour and face into line with whatever state the button was given in the prefab.
    ShowAgreeable(m_ok->IsInteractable());
}

void PopUpGDPR::Configure(std::shared_ptr<const GDPRData> data) {
    m_data = std::move(data);
    const bool noTracking = Ruzevore::Core()->IsIDFARejected();
    m_title->SetText(Brelvo::GetLocalisedText(noTracking ? m_data->titleNoTrackingKey : m_data->titleKey));
    // Two parts with all keys filled give body, link, body copy, link copy; m_text then holds the
    // last three. The loop must go by reference, since the first part is recognised by its
    // address.
    for (const GDPRData::BodyLink& part : m_data->bodyLinks) {
        const bool isFirst = &part == &m_data->bodyLinks.front();
        AddParagraph(noTracking ? part.bodyNoTrackingKey : part.bodyKey, isFirst);
        AddLink(part, isFirst);
    }
    const auto settings = Brelvo::GetGameSettings();
    // Without game settings the player is not offered a way to decline.
    const bool mayDecline = settings && settings->gdpr->allowNoConsent;
    m_noThanks->SetActive(mayDecline);
    m_footer->Object().SetActive(mayDecline);
}

void PopUpGDPR::AddParagraph(const std::string& key, bool isFirst) {
    if (!key.empty()) {
        (isFirst ? m_body : AddCopy(*m_body))->SetText(Brelvo::GetLocalisedText(key));
    }
}

void PopUpGDPR::AddLink(const GDPRData::BodyLink& link, bool isFirst) {
    if (!link.linkKey.empty()) {
        const Ref<Text> caption = isFirst ? m_text.emplace_back(m_link) : AddCopy(*m_link);
        caption->SetText(Brelvo::GetLocalisedText(link.linkKey));
        // The URL is copied into the handler, so a later press does not depend on the policy's
        // data.
        caption->GetComponent<Button>()->Clicked.Add(this, [this, url = link.link] { OnLinkPressed(url); });
    }
}

Ref<Text> PopUpGDPR::AddCopy(const Text& original) {
    return m_text.emplace_back(Instantiate<Text>(original.Object(), m_textGroup));
}

void PopUpGDPR::OnTickPressed() {
    // The tick object's own active flag is the only record of the choice, so there is no second
    // state to keep in step.
    const bool isTicked = !m_tick->IsActiveSelf();
    m_tick->SetActive(isTicked);
    ShowAgreeable(isTicked);
}

void PopUpGDPR::ShowAgreeable(bool isAgreeable) {
    m_ok->SetInteractable(isAgreeable);
    m_textOk->SetColor(isAgreeable ? Color::WHITE : m_textOkStartColor);
    const Ref<Image> face = m_ok->GetComponent<Image>();
    // With no locked sprite the face is left alone, and only the text colour shows the lock.
    if (face && m_okLockedSprite) {
        face->SetSprite(isAgreeable ? m_okSprite : m_okLockedSprite);
    }
}

void PopUpGDPR::OnAgreePressed(bool agreed) {
    const Consent answer{m_data->version, agreed, TimeUtils::GetEpochTimeMills()};
    answer.Store();
    answer.SendToServer();
    // Set for a yes as well, though the pop-up closes only later, after the player has read how to
    // revoke.
    SetCloseType(agreed ? "Agree" : "No Thanks");
    if (agreed) {
        ShowHowToRevoke();
    } else {
        Close();
    }
}

void PopUpGDPR::ShowHowToRevoke() {
    // The list is emptied as it is walked, so no reference to a destroyed text stays behind.
    // m_body is never put in it and can therefore carry the next text.
    for (const Ref<Text>& text : std::exchange(m_text, {})) {
        text->Object().Destroy();
    }
    m_body->SetText(Brelvo::GetLocalisedText(m_data->revokeConsentAndroidKey));
    m_footer->Object().SetActive(false);
    m_acceptGroup->SetActive(false);
    m_noThanks->SetActive(false);
    m_revokeGroup->SetActive(true);
}

void PopUpGDPR::OnLinkPressed(const std::string& link) {
    Platform::Get().urlOpener.Open(link);
}

} // namespace pw

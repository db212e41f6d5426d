/*
 * Fills a single body text, with the localised no-connection message from OnCreate and with any
 * other text through Init.
 */
#include "core/popups/PopUpInfo.h"

#include "core/Brelvo.h"
#include "core/localisation/LocalisationKeys.h"
#include "engine/fields/Fields.h"
#include "engine/ui/graphics/Text.h"

namespace pw {

PW_REGISTER(PopUpInfo);

void PopUpInfo::Describe(Fields<PopUpInfo>& fields) {
    fields.Inherit<PopUpBase>();
    fields.Add("bodyText", &PopUpInfo::m_bodyText);
}

void PopUpInfo::OnCreate() {
    Init(Brelvo::GetLocalisedText(LocalisationKeys::PopupNoConnection_NoConnection));
}

void PopUpInfo::Init(const std::string& bodyTextOverride) {
    // An empty override keeps the text already there, and a missing text field is tolerated.
    if (m_bodyText && !bodyTextOverride.empty()) {
        m_bodyText->SetText(bodyTextOverride);
    }
}

} // namespace pw

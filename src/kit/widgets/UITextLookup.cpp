/*
 * Turns a key into localised wording and writes it to the text component on the same object.
 * SetText stores the key and LookupText does the work, skipping a key equal to the one it handled
 * last.
 */
#include "kit/widgets/UITextLookup.h"

#include "core/Ruzevore.h"
#include "engine/fields/Fields.h"
#include "engine/ui/text/TextBase.h"

namespace pw {

PW_REGISTER(UITextLookup);

void UITextLookup::Describe(Fields<UITextLookup>& fields) {
    fields.Add("stringKey", &UITextLookup::m_stringKey);
}

void UITextLookup::SetText(std::string key) {
    m_stringKey = std::move(key);
    LookupText();
}

void UITextLookup::LookupText() {
    if (std::exchange(m_prevStringKey, m_stringKey) == m_stringKey) {
        return;
    }
    SetLocalisedText(Ruzevore::Localisation()->GetLocalisedString(m_stringKey));
    // Told last, so that the delegate finds the new wording in place.
    if (m_delegate) {
        m_delegate->OnTextLocalised();
    }
}

void UITextLookup::SetLocalisedText(std::string value) const {
    if (const Ref<TextBase> text = GetComponent<TextBase>()) {
        text->SetText(std::move(value));
    }
}

} // namespace pw

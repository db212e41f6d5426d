/*
 * Exposes one string as a field and does nothing else.
 */
#include "kit/widgets/UITextSave.h"

#include "engine/fields/Fields.h"

namespace pw {

PW_REGISTER(UITextSave);

void UITextSave::Describe(Fields<UITextSave>& fields) {
    fields.Add("originalText", &UITextSave::originalText);
}

} // namespace pw

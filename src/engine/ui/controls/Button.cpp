/*
 * Runs the configured actions on a click, and then raises Clicked for code that listens.
 */
#include "engine/ui/controls/Button.h"

#include "engine/fields/Fields.h"

namespace pw {

PW_REGISTER(Button);

void Button::Describe(Fields<Button>& fields) {
    fields.Inherit<Selectable>();
    fields.Add("onClick", &Button::m_onClick);
}

void Button::OnClicked() {
    m_onClick.Invoke();
    Clicked.Raise();
}

} // namespace pw

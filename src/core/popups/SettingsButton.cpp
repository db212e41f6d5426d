/*
 * Opens the settings pop-up from its prefab when the button's "OnPress" action runs, and keeps no
 * state of its own.
 */
#include "core/popups/SettingsButton.h"

#include "core/popups/PopUpSettings.h"
#include "engine/fields/Fields.h"

namespace pw {

PW_REGISTER(SettingsButton);

void SettingsButton::Describe(Fields<SettingsButton>& fields) {
    fields.Action("OnPress", &SettingsButton::OnPress);
}

void SettingsButton::OnPress() {
    PopUpBase::ShowPopup<PopUpSettings>(PopUpSettings::PREFAB_NAME);
}

} // namespace pw

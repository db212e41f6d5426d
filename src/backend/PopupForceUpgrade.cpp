/*
 * Opens the store address from the game settings when the pop-up's button is pressed.
 */
#include "backend/PopupForceUpgrade.h"

#include "core/Ruzevore.h"
#include "engine/fields/Fields.h"
#include "platform/Platform.h"
#include "platform/services/UrlOpener.h"
#include "settings/GameSettings.h"

namespace pw {

PW_REGISTER(PopupForceUpgrade);

void PopupForceUpgrade::Describe(Fields<PopupForceUpgrade>& fields) {
    fields.Inherit<PopUpBase>();
    fields.Action("OnUpdatePressed", &PopupForceUpgrade::OnUpdatePressed);
}

void PopupForceUpgrade::OnUpdatePressed() {
    const auto settings = Ruzevore::GameSettings()->GetGameSettings();
    // Settings, links or the address may be absent; the press then does nothing, and the pop-up is
    // not closed here.
    if (settings && settings->links && !settings->links->appstoreAndroidURL.empty()) {
        Platform::Get().urlOpener.Open(settings->links->appstoreAndroidURL);
    }
}

} // namespace pw

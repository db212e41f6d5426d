/*
 * Opens the information pop-up from the delegate's template; if no pop-up opens, closedCallback is
 * dropped without being called.
 */
#include "core/ui/CoreUI.h"

#include "core/popups/PopUpInfo.h"

namespace pw {

void CoreUI::ShowInfoPopUp(Callback<> closedCallback, const std::string& overrideBodyText) {
    if (!m_delegate) {
        return;
    }
    if (const auto popUp = PopUpBase::ShowPopup<PopUpInfo>(m_delegate->GetInfoPopUp(), std::move(closedCallback))) {
        popUp->Init(overrideBodyText);
    }
}

} // namespace pw

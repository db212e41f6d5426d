/*
 * Keeps a single pop-up on screen through the shared s_thisPopup, which OnCreate sets and
 * OnClosePressed clears.
 */
#include "ads/ui/ClearInterstitialPopUp.h"

#include "engine/fields/Fields.h"

namespace pw {

PW_REGISTER(ClearInterstitialPopUp);

void ClearInterstitialPopUp::Describe(Fields<ClearInterstitialPopUp>& fields) {
    fields.Inherit<PopUpBase>();
    fields.Action("OnClosePressed", &ClearInterstitialPopUp::OnClosePressed);
}

void ClearInterstitialPopUp::OnCreate() {
    // The earlier pop-up goes before this one is recorded; the other way round, this one would
    // close itself.
    ClosePopUp();
    *s_thisPopup = this;
}

void ClearInterstitialPopUp::ClosePopUp() {
    if (const Ref<ClearInterstitialPopUp> popUp = *s_thisPopup) {
        popUp->OnClosePressed();
    }
}

void ClearInterstitialPopUp::OnClosePressed() {
    *s_thisPopup = nullptr;
    Close();
}

} // namespace pw

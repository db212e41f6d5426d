#pragma once

#include "core/ui/PopUpBase.h"

namespace pw {

/// Covers the screen while an interstitial is slow to appear, and lets the player go on without it. There is at most
/// one. Its template has no "Outro": it must be closed by the time that ClosePopUp returns.
class ClearInterstitialPopUp : public PopUpBase {
public:
    static void Describe(Fields<ClearInterstitialPopUp>& fields);

    static void ClosePopUp();
    void OnClosePressed();

private:
    void OnCreate() override;

    static inline Static<Ref<ClearInterstitialPopUp>> s_thisPopup;
};

} // namespace pw

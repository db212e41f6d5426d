#pragma once

#include "core/input/CoreInputInterface.h"

#include <vector>

namespace pw {

class PopUpBase;

/// The gate through which gameplay reads the pointer. It reports nothing during an advert, or while one of certain
/// pop-ups is open. The engine has one pointer, which is finger 0.
class BVInputController : public Component {
public:
    void Initialise(const CoreInputInterface& inputInterface);

    bool GetMouseButtonDown(int fingerIndex) const;
    bool GetMouseButtonUp(int fingerIndex) const;
    bool GetMouseButton(int fingerIndex) const;

private:
    bool AllowInput(int fingerIndex) const;
    void HandlePopupShown(PopUpBase& popUp);
    void HandlePopupClosed(PopUpBase& popUp);

    int m_maxFingerCount = 1;
    bool m_stopInputDuringAds = true;
    CoreInputInterface::Templates m_popUpsToStopInput;
    std::vector<Ref<PopUpBase>> m_showingPopUps;
    bool m_interstitialShowing = false;
};

} // namespace pw

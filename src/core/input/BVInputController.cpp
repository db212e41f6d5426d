/*
 * Answers questions about the pointer only while the gate is open. Initialise copies the settings
 * and subscribes to the advert and pop-up events, whose handlers keep a flag and a list of open
 * pop-ups. Each query checks both through AllowInput before it looks at the pointer.
 */
#include "core/input/BVInputController.h"

#include "core/events/AdEvents.h"
#include "core/events/CoreEvents.h"
#include "core/ui/PopUpBase.h"
#include "engine/input/Input.h"
#include "engine/resources/Template.h"

#include <algorithm>
#include <memory>

namespace pw {

void BVInputController::Initialise(const CoreInputInterface& inputInterface) {
    m_maxFingerCount = inputInterface.GetMaxFingerCount();
    m_stopInputDuringAds = inputInterface.GetStopInputDuringAds();
    m_popUpsToStopInput = inputInterface.GetPopUpsToStopInput();
    // With the setting off this stores false, so an advert leaves the gate open.
    AdEvents::AdStartedShow.Add(this, [this] { m_interstitialShowing = m_stopInputDuringAds; });
    AdEvents::AdShown.Add(this, [this] { m_interstitialShowing = false; });
    AdEvents::AdFailedShow.Add(this, [this] { m_interstitialShowing = false; });
    CoreEvents::PopupShown.Add(this, &BVInputController::HandlePopupShown);
    CoreEvents::PopupClosed.Add(this, &BVInputController::HandlePopupClosed);
}

bool BVInputController::GetMouseButtonDown(int fingerIndex) const {
    return AllowInput(fingerIndex) && Input::GetPointer().wentDown;
}

// A release that happens while the gate is closed is not reported, so a drag must not count on
// seeing its end.
bool BVInputController::GetMouseButtonUp(int fingerIndex) const {
    return AllowInput(fingerIndex) && Input::GetPointer().wentUp;
}

bool BVInputController::GetMouseButton(int fingerIndex) const {
    return AllowInput(fingerIndex) && Input::GetPointer().isDown;
}

bool BVInputController::AllowInput(int fingerIndex) const {
    // A limit of 0 closes the gate for good, but one above 1 opens nothing more: finger 1 is
    // refused even when the limit is 2.
    return fingerIndex == 0 && m_maxFingerCount > 0 && !m_interstitialShowing && m_showingPopUps.empty();
}

void BVInputController::HandlePopupShown(PopUpBase& popUp) {
    // Compares the exact classes of the two objects, so a class derived from a listed one does not
    // match. A template with no pop-up at its root matches nothing.
    const auto isSameClass = [&](const std::shared_ptr<Template>& listed) {
        const PopUpBase* model = listed->Root().GetComponent<PopUpBase>();
        return model && typeid(*model) == typeid(popUp);
    };
    if (std::ranges::any_of(m_popUpsToStopInput, isSameClass)) {
        m_showingPopUps.emplace_back(popUp);
    }
}

void BVInputController::HandlePopupClosed(PopUpBase& popUp) {
    // Does nothing for a pop-up that was not listed when it opened.
    std::erase(m_showingPopUps, &popUp);
    // Closing any pop-up, listed or not, also lifts the block set by an advert.
    m_interstitialShowing = false;
}

} // namespace pw

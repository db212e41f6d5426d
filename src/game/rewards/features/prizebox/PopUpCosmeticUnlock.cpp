/*
 * Shows the image and name of a cosmetic, and may unlock it as the pop-up closes. It closes by its
 * button or, if Config asked for it, by a routine after CLOSED_DELAY. Both ways go through
 * AwardIfAsked before Close.
 */
#include "game/rewards/features/prizebox/PopUpCosmeticUnlock.h"

#include "core/Brelvo.h"
#include "engine/fields/Fields.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "game/rewards/cosmetics/CosmeticManager.h"

namespace pw {

PW_REGISTER(PopUpCosmeticUnlock);

void PopUpCosmeticUnlock::Describe(Fields<PopUpCosmeticUnlock>& fields) {
    fields.Inherit<PopUpBase>();
    fields.Add("displayImage", &PopUpCosmeticUnlock::m_displayImage);
    fields.Add("displayName", &PopUpCosmeticUnlock::m_displayName);
    fields.Action("OnCloseButtonPressed", &PopUpCosmeticUnlock::OnCloseButtonPressed);
}

void PopUpCosmeticUnlock::Config(std::shared_ptr<CosmeticData> unlockData, Callback<> closeCallback, bool autoClose,
                                 bool awardOnClose) {
    m_unlockData = std::move(unlockData);
    m_closeCallback = std::move(closeCallback);
    m_autoAwardUnlock = awardOnClose;
    // The data is read from the member, since the parameter was moved from. It must not be null.
    m_displayImage->SetSprite(m_unlockData->displayImage);
    if (m_displayName) {
        m_displayName->SetText(Brelvo::GetLocalisedText(m_unlockData->localKey));
    }
    if (autoClose) {
        StartRoutine(CloseSoon());
    }
}

void PopUpCosmeticUnlock::OnCloseButtonPressed() {
    AwardIfAsked();
    Close();
}

Routine PopUpCosmeticUnlock::CloseSoon() {
    co_await Seconds(CLOSED_DELAY);
    // The award comes first, so the callback already finds the unlock requested.
    AwardIfAsked();
    m_closeCallback.CallOnce();
    Close();
}

void PopUpCosmeticUnlock::AwardIfAsked() {
    // Reading the flag also clears it, so the button and the timer cannot both award the item.
    if (std::exchange(m_autoAwardUnlock, false)) {
        CosmeticManager::Instance()->UnlockItemWithClientID(m_unlockData->clientID, true);
    }
}

} // namespace pw

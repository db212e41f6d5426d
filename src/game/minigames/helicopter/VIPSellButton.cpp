/*
 * Runs the offer: a press starts the chopper game directly or by way of a reward ad, and declining
 * hides the whole object. Which way is taken follows the remote VIP settings, read again at each
 * press. OnStart launches the routine that holds back the decline button, while enabling and
 * disabling take the speech blurb along.
 */
#include "game/minigames/helicopter/VIPSellButton.h"

#include "core/AdLocations.h"
#include "core/Brelvo.h"
#include "engine/fields/Fields.h"
#include "game/common/GameFlow.h"
#include "game/common/GameplayEvents.h"
#include "game/common/Tuning.h"
#include "game/common/screens/PopUpFadeTransition.h"

namespace pw {

PW_REGISTER(VIPSellButton);

void VIPSellButton::Describe(Fields<VIPSellButton>& fields) {
    fields.Add("noThanks", &VIPSellButton::m_noThanks);
    fields.Add("speechBlurb", &VIPSellButton::m_speechBlurb);
    fields.Add("rv", &VIPSellButton::m_rv);
    fields.Action("OnStartChopperPressed", &VIPSellButton::OnStartChopperPressed);
    fields.Action("OnNoThanksPressed", &VIPSellButton::OnNoThanksPressed);
}

void VIPSellButton::OnEnable() {
    if (m_speechBlurb) {
        m_speechBlurb->SetActive(true);
    }
}

void VIPSellButton::OnDisable() {
    if (m_speechBlurb) {
        m_speechBlurb->SetActive(false);
    }
}

void VIPSellButton::OnStart() {
    StartRoutine(ShowNoThanksLater());
}

Routine VIPSellButton::ShowNoThanksLater() {
    const VIPSettings& settings = *RemoteTuning().vipSettings;
    m_noThanks->SetActive(false);
    m_rv->SetActive(settings.swapForRV);
    // With a free game the routine ends here and the decline button stays hidden.
    if (settings.swapForFree) {
        co_return;
    }
    // The setting is in milliseconds, and the cast before the division keeps the fraction: 2500
    // waits 2.5 seconds.
    co_await Seconds(static_cast<float>(settings.noThanksDelay) / 1000);
    m_noThanks->SetActive(true);
}

void VIPSellButton::OnStartChopperPressed() {
    const VIPSettings& settings = *RemoteTuning().vipSettings;
    // swapForFree wins over swapForRV, so the ad needs swapForRV on and swapForFree off.
    if (settings.swapForFree || !settings.swapForRV) {
        StartChopperGame();
    } else {
        Brelvo::ShowRewardAd(AdLocations::RewardLocations::CHOPPER, {this, &VIPSellButton::StartChopperGame});
    }
}

void VIPSellButton::StartChopperGame() {
    PopUpFadeTransition::Fade({[] { GameFlow::Get()->LoadVIPMiniGame(); }});
}

void VIPSellButton::OnNoThanksPressed() {
    GameplayEvents::SendVIPNoThanksEvent();
    Object().SetActive(false);
}

} // namespace pw

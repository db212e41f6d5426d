/*
 * Shows the coins earned while the player was away and pays them out once. Configure turns the
 * time and rate into m_amount and offers either the continue button or the video buttons. Both
 * ways lead to Collect, which pays the plain amount and closes. The video buttons also get a
 * callback that pays and reports the surplus without touching the pop-up, while the continue
 * button reports for itself.
 */
#include "game/rewards/features/upgrades/OfflineEarningsPopUp.h"

#include "base/text/Format.h"
#include "core/Ruzevore.h"
#include "core/analytics/PlayerSchemas.h"
#include "engine/fields/Fields.h"
#include "engine/ui/graphics/Text.h"
#include "game/rewards/coins/SimpleBank.h"
#include "game/rewards/earnings/VideoEarningsButtons.h"
#include "game/rewards/features/upgrades/UpgradeManager.h"

namespace pw {
namespace {

void PayOfflineEarnings(std::int64_t coins) {
    SimpleBank::Instance()->AddMoney(coins, "offline_earnings", "collect");
}

void ReportOfflineEarnings(VideoEarningsButtons::ButtonTypePressed button, std::int64_t total) {
    using Pressed = VideoEarningsButtons::ButtonTypePressed;
    InteractionAction action = InteractionAction::COLLECT;
    if (button == Pressed::DOUBLE) {
        action = InteractionAction::DOUBLE;
    } else if (button == Pressed::TRIPLE) {
        action = InteractionAction::TRIPLE;
    }
    Ruzevore::Analytics()->AddEvent(
        PlayerInteractionSchema("reward_offline_earnings", action, static_cast<int>(total)));
}

} // namespace

PW_REGISTER(OfflineEarningsPopUp);

void OfflineEarningsPopUp::Describe(Fields<OfflineEarningsPopUp>& fields) {
    fields.Inherit<PopUpBase>();
    fields.Add("amountUI", &OfflineEarningsPopUp::m_amountUI);
    fields.Add("earnedAmountFormat", &OfflineEarningsPopUp::m_earnedAmountFormat);
    fields.Add("symbol", &OfflineEarningsPopUp::m_symbol);
    fields.Add("earningsButtons", &OfflineEarningsPopUp::m_earningsButtons);
    fields.Add("continueButton", &OfflineEarningsPopUp::m_continueButton);
    fields.Action("OnContinueButtonPressed", &OfflineEarningsPopUp::OnContinueButtonPressed);
}

void OfflineEarningsPopUp::Configure(int seconds, float earningsPerMinute,
                                     const GameSettings::VideoRewardButtonSettings* buttonSettings) {
    // Only whole minutes count, and the rate is rounded first: 12.4 a minute for 150 seconds gives
    // 12 * 2 = 24. The product is taken in 64 bits.
    m_amount = std::int64_t{RoundToInt(earningsPerMinute)} * (seconds / 60);
    m_amountUI->SetText(m_symbol + FormatNumber(m_amount, m_earnedAmountFormat));

    const bool offersVideo = buttonSettings && m_earningsButtons;
    if (m_continueButton) {
        m_continueButton->SetActive(!offersVideo);
    }
    if (offersVideo) {
        m_earningsButtons->Object().SetActive(true);
        // The pop-up is long gone when the video ends.
        const auto payTheRest = [amount = m_amount](VideoEarningsButtons::ButtonTypePressed button, int multiplier) {
            // Collect pays the amount once, so only the surplus is due here, while the report
            // carries the full sum: 24 with a multiplier of 3 pays 48 and reports 72.
            PayOfflineEarnings(amount * (multiplier - 1));
            ReportOfflineEarnings(button, amount * multiplier);
        };
        m_earningsButtons->Config(m_amount, *buttonSettings, {this, &OfflineEarningsPopUp::Collect}, payTheRest);
    }
}

void OfflineEarningsPopUp::OnContinueButtonPressed() {
    // Collect makes the same test, but without this one a second press would still send the event.
    if (!IsClosing()) {
        Collect();
        ReportOfflineEarnings(VideoEarningsButtons::ButtonTypePressed::COLLECT, m_amount);
    }
}

void OfflineEarningsPopUp::Collect() {
    if (!IsClosing()) {
        // Restarts the count of time away, so that the absence paid for here is not paid again.
        UpgradeManager::Instance()->ResetOfflineTime();
        PayOfflineEarnings(m_amount);
        Close();
        *s_showing = nullptr;
    }
}

} // namespace pw

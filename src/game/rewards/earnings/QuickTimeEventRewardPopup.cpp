/*
 * Shows the multiplied sum beside the plain one and passes the player's answer to one of two
 * callbacks. Config fills in the texts and stores the callbacks, and a routine brings in the
 * miss-out button after a delay. Both buttons and the back key end in Answer, which lets the first
 * of them through.
 */
#include "game/rewards/earnings/QuickTimeEventRewardPopup.h"

#include "core/Brelvo.h"
#include "engine/fields/Fields.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Text.h"
#include "game/rewards/earnings/EarningsText.h"

#include <fmt/core.h>

#include <cmath>

namespace pw {

PW_REGISTER(QuickTimeEventRewardPopup);

void QuickTimeEventRewardPopup::Describe(Fields<QuickTimeEventRewardPopup>& fields) {
    fields.Inherit<PopUpBase>();
    fields.Add("textFormat", &QuickTimeEventRewardPopup::m_textFormat);
    fields.Add("spinnerText", &QuickTimeEventRewardPopup::m_spinnerText);
    fields.Add("claimButtonText", &QuickTimeEventRewardPopup::m_claimButtonText);
    fields.Add("missOutButtonText", &QuickTimeEventRewardPopup::m_missOutButtonText);
    fields.Add("bodyText", &QuickTimeEventRewardPopup::m_bodyText);
    fields.Add("claimButton", &QuickTimeEventRewardPopup::m_claimButton);
    fields.Add("missOutButton", &QuickTimeEventRewardPopup::m_missOutButton);
}

void QuickTimeEventRewardPopup::OnStart() {
    m_claimButton->Clicked.Add(this, &QuickTimeEventRewardPopup::OnClaimedClicked);
    m_missOutButton->Clicked.Add(this, &QuickTimeEventRewardPopup::OnMissOutClicked);
}

/// A sum kept to seven significant digits: grouped while they are all there, and in exponent form beyond.
std::string QuickTimeEventRewardPopup::ClaimText(float sum) {
    constexpr float EXACT_BELOW = 1e7f;
    // Below ten million a float holds whole numbers exactly, so rounding loses nothing: 1234567 is
    // written as grouped coins. From there on the exponent form takes over, and 12345678 becomes
    // "1.234568E+07".
    return std::abs(sum) < EXACT_BELOW ? EarningsText::Coins(std::llround(sum)) : fmt::format("{:.7G}", sum);
}

void QuickTimeEventRewardPopup::Config(std::int64_t earning, int multiplier, std::span<const int> multipliers,
                                       float delay, Callback<> claimedClicked, Callback<> missOutClicked) {
    EarningsText::WriteMultipliers(m_spinnerText, multipliers, m_textFormat);
    m_claimedClicked = std::move(claimedClicked);
    m_missOutClicked = std::move(missOutClicked);
    // Multiplied as 64-bit integers; the cast to float comes after, for display. The callbacks
    // receive no sum, so this rounding does not reach what is paid.
    m_claimButtonText->SetText(ClaimText(static_cast<float>(earning * multiplier)));
    m_missOutButtonText->SetText(EarningsText::Coins(earning));
    m_bodyText->SetText(Brelvo::GetLocalisedText(LOCALISATION_QTE_POP_UP_KEY, multiplier));
    StartRoutine(ShowMissOut(delay));
}

Routine QuickTimeEventRewardPopup::ShowMissOut(float delay) {
    co_await RealSeconds(delay);
    m_missOutButton->Object().SetActive(true);
}

void QuickTimeEventRewardPopup::OnHardBackPressed() {
    // Until ShowMissOut has activated the button, the back key does nothing, so it cannot be used
    // to get round the delay.
    if (m_missOutButton->Object().IsActiveSelf()) {
        OnMissOutClicked();
    }
}

void QuickTimeEventRewardPopup::Answer(Callback<>& answer) {
    // The exchange sets the flag and returns its old value, so a double tap, or a second button
    // pressed after the first, has no effect.
    if (!std::exchange(m_answered, true)) {
        Close(); // first, as it would cut off the sound of the answer
        answer.CallOnce();
    }
}

} // namespace pw

/*
 * Runs the pop-up around a ProgressRewardItem, which plays the fill and then calls
 * ProgressFlowComplete. A cosmetic that is not yet full leads to a timed close, a full one to an
 * offer that ends in Award or in OnNoThanksPressed. These two share m_isDecided, so only the first
 * answer counts. Each way out goes through CloseWith, which hands the result to whoever opened the
 * pop-up.
 */
#include "game/rewards/features/progress/PopUpProgressReward.h"

#include "core/Brelvo.h"
#include "core/analytics/ProgressSchemas.h"
#include "engine/fields/Fields.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "game/rewards/cosmetics/CosmeticManager.h"
#include "game/rewards/features/progress/ProgressRewardItem.h"

namespace pw {
namespace {

void ReportProgressReward(const std::string& clientID, bool isTaken) {
    Ruzevore::Analytics()->AddEvent(GameItemSchema(clientID, isTaken ? 1 : 0, "progress_reward"));
}

} // namespace

PW_REGISTER(PopUpProgressReward);

void PopUpProgressReward::Describe(Fields<PopUpProgressReward>& fields) {
    fields.Inherit<PopUpBase>();
    fields.Add("progressRewardItem", &PopUpProgressReward::m_progressRewardItem);
    fields.Add("rewardedVideoButton", &PopUpProgressReward::m_rewardedVideoButton);
    fields.Add("noThanksButton", &PopUpProgressReward::m_noThanksButton);
    fields.Add("rewardAdSuccessCloseDelayInSeconds", &PopUpProgressReward::m_rewardAdSuccessCloseDelayInSeconds);
    fields.Add("iconImage", &PopUpProgressReward::m_iconImage);
    fields.Action("OnRewardVideoClicked", &PopUpProgressReward::OnRewardVideoClicked);
    fields.Action("OnNoThanksPressed", &PopUpProgressReward::OnNoThanksPressed);
}

void PopUpProgressReward::Config(int levelForOverride, Callback<Result> callback) {
    m_levelCompleteCallback = std::move(callback);
    // The callback must be stored by now, since CloseWith below may need it. This call also looks
    // up the cosmetic that GetUnlockData returns, and its fill waits a moment before it does
    // anything.
    m_progressRewardItem->Config(levelForOverride, *this);
    *s_isShowing = true;
    m_rewardedVideoButton->SetActive(false);
    m_noThanksButton->SetActive(false);
    if (const auto cosmetic = m_progressRewardItem->GetUnlockData(); !cosmetic) {
        CloseWith(Result::PopupNotShown);
    } else if (m_iconImage) {
        m_iconImage->SetSprite(cosmetic->displayImage);
    }
}

void PopUpProgressReward::ProgressFlowComplete(bool hasUnlocked) {
    if (hasUnlocked) {
        m_missOutCoroutine = StartRoutine(Offer());
        return;
    }
    const std::int64_t pause = ProgressRewardManager::Settings()->stillLockedContinueTime;
    // The setting is in milliseconds, and 0 selects the default: 1500 gives 1.5 seconds, 0 gives
    // CONTINUE_DELAY.
    StartRoutine(CloseAfter(pause == 0 ? CONTINUE_DELAY : static_cast<float>(pause) / 1000, Result::RewardInProgress));
}

// Relies on SetUnlockID having been called, because the event and Award both use that id. Without
// reward ads the cosmetic is awarded at once, and no refusal is ever offered.
Routine PopUpProgressReward::Offer() {
    const auto settings = ProgressRewardManager::Settings();
    m_rewardedVideoButton->SetActive(true);
    Brelvo::IncreaseRewardAdOfferedCount();
    ProgressRewardManager::ItemAtTargetPercent.Raise(m_unlockClientID);
    if (!settings->useRewardAd) {
        Award();
        co_return;
    }
    co_await Seconds(static_cast<float>(settings->timeBeforeNoThanksShown) / 1000);
    m_noThanksButton->SetActive(true);
}

void PopUpProgressReward::OnRewardVideoClicked() {
    Brelvo::ShowRewardAd(ProgressRewardManager::Settings()->adLocation, {this, &PopUpProgressReward::Award});
}

void PopUpProgressReward::Award() {
    // A video that pays out after a refusal, or a second payout, ends here and awards nothing.
    if (std::exchange(m_isDecided, true)) {
        return;
    }
    if (!m_unlockClientID.empty()) {
        CosmeticManager::Instance()->UnlockItemWithClientID(m_unlockClientID, true);
    }
    ReportProgressReward(m_unlockClientID, true);
    // Offer may still be waiting to show the refusal button; stopping it keeps that button from
    // appearing during the closing delay.
    m_missOutCoroutine.Stop();
    for (const Ref<Button>& button : GetComponentsInChildren<Button>()) {
        button->SetInteractable(false);
        button->Object().SetActive(false);
    }
    StartRoutine(CloseAfter(m_rewardAdSuccessCloseDelayInSeconds, Result::AdRewardShown));
}

void PopUpProgressReward::OnNoThanksPressed() {
    if (!std::exchange(m_isDecided, true)) {
        ReportProgressReward(m_unlockClientID, false);
        // Passing up also empties the cosmetic's progress, so it has to fill from zero if it comes
        // round again.
        ProgressRewardManager::Instance()->PassUp(m_unlockClientID);
        CloseWith(Result::RewardRejected);
    }
}

Routine PopUpProgressReward::CloseAfter(float seconds, Result result) {
    co_await Seconds(seconds);
    CloseWith(result);
}

void PopUpProgressReward::CloseWith(Result result) {
    // The callback runs while the pop-up still counts as showing, so a TryDoUnlockFlow started
    // from it is ignored unless all cosmetics are owned.
    m_levelCompleteCallback.CallOnce(result);
    Close();
}

void PopUpProgressReward::OnHardBackPressed() {
    if (m_noThanksButton->IsActiveSelf()) {
        OnNoThanksPressed();
    }
}

// The showing flag falls only here, so it covers the time between Close and the object's
// destruction.
void PopUpProgressReward::OnDestroy() {
    PopUpBase::OnDestroy();
    *s_isShowing = false;
}

} // namespace pw

/*
 * Runs a screen of chests that are opened with keys. Each opening spends a key through OpenBox,
 * and GetNextUnlockValue decides what the next chest holds. When the keys run out, the player is
 * offered a video for a new set, or, once the limit of videos is reached, the pop-up collects by
 * itself. Winnings are held until OnClosePrizePopUpPressed, which pays them and updates the saved
 * counters, and OnDestroy reports the outcome.
 */
#include "game/rewards/features/prizebox/PopUpPrizeBox.h"

#include "base/math/Random.h"
#include "core/Brelvo.h"
#include "core/save/BucketGameplaySubmodule.h"
#include "core/ui/UIAnimator.h"
#include "engine/fields/Fields.h"
#include "engine/resources/Template.h"
#include "engine/ui/graphics/Image.h"
#include "game/rewards/coins/SimpleBank.h"
#include "game/rewards/cosmetics/CosmeticManager.h"
#include "game/rewards/earnings/EarningsText.h"
#include "game/rewards/features/prizebox/PrizeBoxCell.h"
#include "game/rewards/features/prizebox/PrizeBoxKeyCell.h"

namespace pw {

PW_REGISTER(PopUpPrizeBox);

void PopUpPrizeBox::Describe(Fields<PopUpPrizeBox>& fields) {
    fields.Inherit<PopUpBase>();
    fields.Add("cell", &PopUpPrizeBox::m_cell);
    fields.Add("key", &PopUpPrizeBox::m_key);
    fields.Add("cellGrid", &PopUpPrizeBox::m_cellGrid);
    fields.Add("keyGrid", &PopUpPrizeBox::m_keyGrid);
    fields.Add("moreKeys", &PopUpPrizeBox::m_moreKeys);
    fields.Add("moreKeysAnim", &PopUpPrizeBox::m_moreKeysAnim);
    fields.Add("closeButton", &PopUpPrizeBox::m_closeButton);
    fields.Add("bestUnlock", &PopUpPrizeBox::m_bestUnlock);
    fields.Add("bestFallback", &PopUpPrizeBox::m_bestFallback);
    fields.Action("OnMoreKeysPressed", &PopUpPrizeBox::OnMoreKeysPressed);
    fields.Action("OnClosePrizePopUpPressed", &PopUpPrizeBox::OnClosePrizePopUpPressed);
}

// Meant for one call on each pop-up: cells and keys are appended, so another call would add a
// second set and a second wiggle routine.
void PopUpPrizeBox::Config(const PrizeManager::Prizes& unlocks) {
    m_moreKeys->SetActive(false);
    m_closeButton->SetActive(false);
    m_unlocks = unlocks;
    const auto offered = CosmeticManager::Instance()->GetNextUnlock(true);
    // With no cosmetic on offer, the fallback picture takes its place.
    m_bestUnlock->SetSprite(offered ? offered->displayImage : m_bestFallback);
    for (int index = 0; index < NUMBER_OF_CELLS; ++index) {
        m_cells.emplace_back(Instantiate<PrizeBoxCell>(m_cell, m_cellGrid))->Config(*this);
    }
    for (int index = 0; index < NUMBER_OF_KEYS; ++index) {
        m_keys.push_back(Instantiate<PrizeBoxKeyCell>(m_key, m_keyGrid));
    }
    *s_isShowing = true;
    StartRoutine(WiggleChests());
}

Routine PopUpPrizeBox::WiggleChests() {
    while (true) {
        co_await Seconds(TIME_BETWEEN_WIGGLES);
        Random::Pick(m_cells)->Wiggle();
    }
}

int PopUpPrizeBox::GetNextUnlockValue() {
    const auto settings = PrizeManager::Settings();
    // Chests are numbered in the order of opening, not by their place in the grid. The number is
    // used up even when a cosmetic replaces the prize, so that entry of m_unlocks is passed over.
    const int chest = m_unlockIndex++;
    const int visit = Brelvo::GetInt(BucketGameplaySubmodule::VISITS_TO_PRIZE_BOX_SCREEN);
    const bool isItsTurn =
        chest == PrizeManager::EntryOf(settings->cosmeticUnlockOrder, visit, settings->repeatLastCosmeticUnlockOrder);
    // When overdue, the cosmetic does not wait for its turn: with forceCosmeticAfterX at 3 and
    // three visits without one, the first chest opened on the fourth visit has it, if one is on
    // offer.
    const bool isOverdue = Brelvo::GetInt(BucketGameplaySubmodule::VISITS_TO_PRIZE_BOX_SCREEN_NO_COSMETIC) >=
                           settings->forceCosmeticAfterX;

    const CosmeticManager& cosmetics = *CosmeticManager::Instance();
    const bool isOnOffer = cosmetics.GetNextUnlock(true) && !cosmetics.HasUnlockedAllItemsInCosmeticOrder();
    if (isOnOffer && !m_forceCosmeticApplied && (isItsTurn || isOverdue)) {
        // A cosmetic given while overdue blocks another for the rest of this pop-up, since the
        // saved count stays as it is until closing and would keep asking for one.
        m_forceCosmeticApplied = isOverdue;
        return COSMETIC;
    }
    return m_unlocks.at(chest);
}

void PopUpPrizeBox::OpenBox() {
    ++m_cellsWaitingToOpenFinish;
    // Keys are spent from the end of the list: from an index of 2, three calls use keys 2, 1 and
    // 0, and the third goes on to what follows the last key. A call without a key left throws.
    m_keys.at(m_keyIndex--)->UseKey();
    if (m_keyIndex >= 0) {
        return;
    }
    if (m_numberOfRewardVideosWatched >= MAX_REWARD_VIDEOS) {
        StartRoutine(CollectSoon());
        return;
    }
    // An earlier offer may still be waiting to show the close button, so it is stopped before the
    // new one starts.
    m_closeDelay.Stop();
    m_closeButton->SetActive(false);
    m_closeDelay = StartRoutine(OfferMoreKeys());
}

Wait PopUpPrizeBox::ChestsHaveOpened() const {
    // The count is checked again while waiting, so chests still opening when the last key is spent
    // hold back what comes next.
    return Until([this] { return m_cellsWaitingToOpenFinish <= 0; });
}

Routine PopUpPrizeBox::OfferMoreKeys() {
    co_await ChestsHaveOpened();
    Brelvo::IncreaseRewardAdOfferedCount();
    m_moreKeys->SetActive(true);
    m_moreKeysAnim->PlayAnimation("DoubleButton-Intro");
    // The way out appears later than the offer, after the delay in the settings.
    co_await Seconds(WholeSeconds(PrizeManager::Settings()->timeBeforeNoThanksAppears));
    m_closeButton->SetActive(true);
}

Routine PopUpPrizeBox::CollectSoon() {
    co_await ChestsHaveOpened();
    co_await Seconds(CLOSE_DELAY);
    OnClosePrizePopUpPressed();
}

void PopUpPrizeBox::OnMoreKeysPressed() {
    // First, because the video may be over by the time that the call returns.
    m_closeButton->SetActive(true);
    // A watched video refills the keys, which hides the close button again; a failed one leaves
    // the player a way out.
    Brelvo::ShowRewardAd(PrizeManager::Settings()->adLocation, {this, &PopUpPrizeBox::RefillKeys},
                         {this, [this] { m_closeButton->SetActive(true); }});
}

void PopUpPrizeBox::RefillKeys() {
    // Only videos that earned their keys count towards the limit. m_unlockIndex is not reset, so
    // the new keys go on through the remaining prizes.
    ++m_numberOfRewardVideosWatched;
    m_moreKeys->SetActive(false);
    m_closeButton->SetActive(false);
    m_keyIndex = NUMBER_OF_KEYS - 1;
    for (const Ref<PrizeBoxKeyCell>& key : m_keys) {
        key->ShowKey();
    }
}

void PopUpPrizeBox::OnClosePrizePopUpPressed() {
    using Keys = BucketGameplaySubmodule;
    // The button and CollectSoon can both arrive here, and the money and the counters must be
    // applied once.
    if (IsClosing()) {
        return;
    }
    Brelvo::IncrementAndSetInt(Keys::PRIZE_BOX_CURRENT_INDEX, 0, {}, m_unlockIndex);
    Brelvo::IncrementAndSetInt(Keys::VISITS_TO_PRIZE_BOX_SCREEN);
    Brelvo::SetInt(Keys::PRIZE_BOX_KEYS, 0);
    SimpleBank::Instance()->AddMoney(m_prizeMoney, "prize_box", "collect");
    // This count feeds the overdue test on later visits: it grows with each visit that won no
    // cosmetic, and a win sets it back to 0.
    if (m_clientIDOfUnlock.empty()) {
        Brelvo::IncrementAndSetInt(Keys::VISITS_TO_PRIZE_BOX_SCREEN_NO_COSMETIC);
    } else {
        Brelvo::SetInt(Keys::VISITS_TO_PRIZE_BOX_SCREEN_NO_COSMETIC, 0);
        // Last, because it saves: the keys must be spent in what reaches the disk.
        CosmeticManager::Instance()->UnlockItemWithClientID(m_clientIDOfUnlock, true);
    }
    Close();
}

void PopUpPrizeBox::OnDestroy() {
    PopUpBase::OnDestroy();
    // Raised on destruction, not on the press, and while s_isShowing is still true.
    PopUpClosed.Raise(!m_clientIDOfUnlock.empty(), m_prizeMoney);
    *s_isShowing = false;
}

} // namespace pw

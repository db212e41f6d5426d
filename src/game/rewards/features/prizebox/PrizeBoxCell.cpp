/*
 * Opens a chest when it is pressed: the parent pop-up says whether another may open and hands over
 * the next value, and the chest then shows coins or a cosmetic. The parent keeps the running
 * totals, so a chest remembers only that it is open. An opening ends with OpenAnimFinished on the
 * parent, which lowers its count of chests still busy.
 */
#include "game/rewards/features/prizebox/PrizeBoxCell.h"

#include "core/Brelvo.h"
#include "core/ui/UIAnimator.h"
#include "engine/fields/Fields.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "game/rewards/cosmetics/CosmeticManager.h"
#include "game/rewards/features/prizebox/PopUpCosmeticUnlock.h"
#include "game/rewards/features/prizebox/PopUpPrizeBox.h"

namespace pw {

PW_REGISTER(PrizeBoxCell);

void PrizeBoxCell::Describe(Fields<PrizeBoxCell>& fields) {
    fields.Add("anim", &PrizeBoxCell::m_anim);
    fields.Add("prizeAmount", &PrizeBoxCell::m_prizeAmount);
    fields.Add("prizeImage", &PrizeBoxCell::m_prizeImage);
    fields.Action("OnPress", &PrizeBoxCell::OnPress);
}

void PrizeBoxCell::Config(PopUpPrizeBox& parent) {
    m_parent = parent;
}

void PrizeBoxCell::OnPress() {
    if (m_isOpen || !m_parent->CanOpenMore()) {
        return;
    }
    // Set before the reveal, so that a second press cannot draw another value or use another key.
    m_isOpen = true;
    if (const int value = m_parent->GetNextUnlockValue(); value == PopUpPrizeBox::COSMETIC) {
        RevealCosmetic();
    } else {
        RevealCoins(value);
    }
    m_parent->OpenBox();
}

void PrizeBoxCell::Wiggle() {
    if (!m_isOpen) {
        m_anim->PlayAnimation("PrizeChestCell-IdleShake",
                              {this, [this] { m_anim->PlayAnimation("PrizeChestCell-Default"); }});
    }
}

void PrizeBoxCell::RevealCoins(int coins) {
    PlayOpening("PrizeChestCell-ChestOpen");
    m_prizeAmount->SetText(std::to_string(coins));
    m_parent->AddToPrizeMoney(coins);
    Brelvo::PlayOneShotSFX(Ruzevore::Audio()->AudioSoundList().PrizeBoxCoins);
}

void PrizeBoxCell::RevealCosmetic() {
    const auto cosmetic = CosmeticManager::Instance()->GetNextUnlock(true);
    // With no cosmetic left there is no animation to wait for, so the finish is reported here. The
    // chest stays open, and OnPress still goes on to use up the key.
    if (!cosmetic) {
        m_parent->OpenAnimFinished();
        return;
    }
    m_parent->SetUnlockID(cosmetic->clientID);
    PlayOpening("PrizeChestCell-TopPrizeOpen");
    m_prizeImage->SetSprite(cosmetic->displayImage);
    PopUpBase::ShowPopup<PopUpCosmeticUnlock>(PopUpCosmeticUnlock::PREFAB_NAME)->Config(cosmetic, {}, true, false);
    Brelvo::PlayOneShotSFX(Ruzevore::Audio()->AudioSoundList().PrizeBoxTopReward);
}

void PrizeBoxCell::PlayOpening(std::string_view animation) {
    // An animation that does not start is reported as finished at once; otherwise the parent's
    // count would stay too high.
    if (!m_anim->PlayAnimation(animation, {m_parent.Get(), &PopUpPrizeBox::OpenAnimFinished})) {
        m_parent->OpenAnimFinished();
    }
}

} // namespace pw

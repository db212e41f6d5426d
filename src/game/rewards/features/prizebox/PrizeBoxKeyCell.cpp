/*
 * Switches a key's picture on and off and plays its animations, passing word on when the award
 * animation is over.
 */
#include "game/rewards/features/prizebox/PrizeBoxKeyCell.h"

#include "core/Brelvo.h"
#include "engine/fields/Fields.h"

namespace pw {

PW_REGISTER(PrizeBoxKeyCell);

void PrizeBoxKeyCell::Describe(Fields<PrizeBoxKeyCell>& fields) {
    fields.Add("anim", &PrizeBoxKeyCell::m_anim);
}

void PrizeBoxKeyCell::ShowKey() {
    m_anim->Object().SetActive(true);
    m_anim->PlayAnimation("PrizeChest-KeyIdle");
}

void PrizeBoxKeyCell::PlayRewardedAnim(Callback<> callback) {
    // The sound and the caller's callback both wait for the animation's end, the sound first.
    m_anim->PlayAnimation("PrizeChest-KeyAwarded", [callback = std::move(callback)] {
        Brelvo::PlayOneShotSFX(Ruzevore::Audio()->AudioSoundList().PrizeBoxKeyUnlocked);
        callback();
    });
}

} // namespace pw

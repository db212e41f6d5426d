#pragma once

#include "core/ui/UIAnimator.h"

namespace pw {

/// One key, in the prize box or in a row that shows how many have been earned.
class PrizeBoxKeyCell : public Component {
public:
    static void Describe(Fields<PrizeBoxKeyCell>& fields);

    void ShowKey();
    /// Hides the key, and leaves its place in the row.
    void UseKey() { m_anim->Object().SetActive(false); }
    void PlayRewardedAnim(Callback<> callback);
    void PlayLockedAnim() { m_anim->PlayAnimation("PrizeChest-KeyLocked"); }
    void PlayUnlockedAnim() { m_anim->PlayAnimation("PrizeChest-KeyUnlocked"); }

private:
    Ref<UIAnimator> m_anim;
};

} // namespace pw

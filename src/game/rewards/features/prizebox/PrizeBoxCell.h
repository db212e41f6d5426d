#pragma once

#include "engine/scene/Component.h"

namespace pw {

class Image;
class PopUpPrizeBox;
class Text;
class UIAnimator;

/// One chest of the prize box. It learns what it holds only when it is opened.
class PrizeBoxCell : public Component {
public:
    static void Describe(Fields<PrizeBoxCell>& fields);

    void Config(PopUpPrizeBox& parent);
    void OnPress();
    /// Draws the eye, unless it is open.
    void Wiggle();

private:
    void RevealCoins(int coins);
    void RevealCosmetic();
    void PlayOpening(std::string_view animation);

    Ref<UIAnimator> m_anim;
    Ref<Text> m_prizeAmount;
    Ref<Image> m_prizeImage;

    bool m_isOpen = false;
    Ref<PopUpPrizeBox> m_parent;
};

} // namespace pw

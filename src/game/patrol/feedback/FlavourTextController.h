#pragma once

#include "base/math/Color.h"
#include "game/patrol/feedback/FlavourTextManager.h"

namespace pw {

class AnimatorHelper;
class Image;
class Sprite;
class Text;

/// Shows a remark and a face after each decision and each ram. The remark stands where the choices go, so it makes way
/// as soon as the next driver's choices come up.
class FlavourTextController : public Component {
public:
    static void Describe(Fields<FlavourTextController>& fields);

private:
    void OnCreate() override;
    void OnPlayerChoice(PlayerChoice choice, bool giveProgression, MinigameType type);
    void OnFinishedRam();
    void Show(const FlavourTextManager::Remark& remark);
    void MakeWay();

    Ref<Text> m_text;
    Ref<AnimatorHelper> m_animHelper;
    Ref<Image> m_emoji;
    std::shared_ptr<Sprite> m_goodEmoji;
    std::shared_ptr<Sprite> m_neutralEmoji;
    std::shared_ptr<Sprite> m_badEmoji;
    Color m_goodColour;
    Color m_neutralColour;
    Color m_badColour;
};

} // namespace pw

#pragma once

#include "engine/scene/Component.h"

namespace pw {

class AnimatorHelper;
class Text;

/// The bubble that holds the driver's line. Its animator brings it in by itself whenever it is activated.
class SpeechBubbleController : public Component {
public:
    static constexpr std::string_view ANIM_INTBUBBLE_INTRO = "Intbubble-Intro";
    static constexpr std::string_view ANIM_INTBUBBLE_IDLE = "Intbubble-Idle";
    static constexpr std::string_view ANIM_INTBUBBLE_OUTRO = "Intbubble-Outro";

    static void Describe(Fields<SpeechBubbleController>& fields);

    void ShowText(std::string text);
    void HideText();

private:
    Ref<Text> m_textOnScreen;
    Ref<AnimatorHelper> m_animatorHelper;
};

} // namespace pw

#pragma once

#include "engine/scene/Component.h"
#include "game/common/Enums.h"

namespace pw {

class TextBase;

/// Shows what the officer calls through the loudspeaker.
class PullOverSpeechBubbleController : public Component {
public:
    static void Describe(Fields<PullOverSpeechBubbleController>& fields);

private:
    void OnCreate() override;
    void OnStart() override { Object().SetActive(false); }
    void ShowRequest(PAInstructionSeverity severity);

    Ref<TextBase> m_textOnScreen;
};

} // namespace pw

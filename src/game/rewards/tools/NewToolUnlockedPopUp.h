#pragma once

#include "core/ui/PopUpBase.h"
#include "game/common/audio/AudioPlayer.h"

namespace pw {

class Image;
class Text;
struct ToolScriptable;

/// Announces a new tool. The tool is the player's whichever way they answer, and only the first answer counts.
class NewToolUnlockedPopUp : public PopUpBase {
public:
    static constexpr const char* PREFAB_NAME = "Prefabs/Popups/PopUpNewUnlock";

    static void Describe(Fields<NewToolUnlockedPopUp>& fields);

    void Config(const ToolScriptable& unlockedTool, Callback<> onComplete);
    void GetRewardPressed();
    void OnRewardSuccess();
    void NoThanksPressed();

private:
    static constexpr float NO_THANKS_WAIT = 2.0f; // seconds

    /// The back key says no thanks, once that answer is offered.
    void OnHardBackPressed() override;
    Routine ShowNoThanks();
    void Answer(AudioPlayer::Sounds sound);

    Ref<Image> m_icon;
    Ref<SceneObject> m_noThanksButton;
    Ref<Text> m_toolText;
    Ref<Text> m_descriptionText;

    Callback<> m_onComplete;
    bool m_answered = false;
};

} // namespace pw

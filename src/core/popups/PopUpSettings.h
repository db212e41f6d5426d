#pragma once

#include "core/ui/PopUpBase.h"

#include <string_view>

namespace pw {

class Text;

/// The player's switches for sound and vibration, and the ways to the support address and the privacy policy. The sound
/// row's icon shows whether sound is on, and a letter to support leaves the address in sight, for where no mail program
/// takes it.
class PopUpSettings : public PopUpBase {
public:
    static constexpr std::string_view PREFAB_NAME = "Prefabs/Popups/PopUpSettings";

    static void Describe(Fields<PopUpSettings>& fields);

    void OnSoundTogglePressed();
    void OnHapticTogglePressed();
    void OnEmailPressed();
    void OnPrivacyPolicyPressed();
    void OnClosePressed() { Close(); }

private:
    void OnStart() override;
    void ConfigureSound();
    void ConfigureHaptic();
    void ConfigurePrivacyPolicy();
    /// False when nothing took the letter.
    static bool CreateEmail();
    void ShowSoundIcon(bool isOn);

    Ref<UIAnimator> m_soundToggle;
    Ref<SceneObject> m_hapticToggleGroup;
    Ref<UIAnimator> m_hapticToggle;
    Ref<SceneObject> m_privacyPolicyButton;
    /// Optional: the sound row's icons for on and off, and the line under the support button.
    Ref<SceneObject> m_soundOnIcon;
    Ref<SceneObject> m_soundOffIcon;
    Ref<Text> m_supportNote;
};

} // namespace pw

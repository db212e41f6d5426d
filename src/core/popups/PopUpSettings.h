#pragma once

#include "core/ui/PopUpBase.h"

#include <string_view>

namespace pw {

/// The player's switches for sound and vibration, and the ways to the support address and the privacy policy.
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
    static void CreateEmail();

    Ref<UIAnimator> m_soundToggle;
    Ref<SceneObject> m_hapticToggleGroup;
    Ref<UIAnimator> m_hapticToggle;
    Ref<SceneObject> m_privacyPolicyButton;
};

} // namespace pw

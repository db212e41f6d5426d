#pragma once

#include "engine/scene/Component.h"
#include "settings/rewards/VideoRewardButtonSettings.h"

#include <optional>

namespace pw {

class Button;
class Text;
class UIAnimator;

/// A collect button, and a video that doubles the sum, or triples it for a player who keeps passing the double up. It
/// pays nothing itself, and only reports what was chosen.
class VideoEarningsButtons : public Component {
public:
    /// Each value is also that button's multiplier.
    enum class ButtonTypePressed { NONE, COLLECT, DOUBLE, TRIPLE };

    /// The parts of one button.
    struct ButtonConfig {
        static void Describe(Fields<ButtonConfig>& fields);

        void PlayAnimation(std::string_view animation) const;
        void SetButtonInteractable(bool interactable) const;
        void WriteText(const std::string& key, std::int64_t amount) const;

        Ref<UIAnimator> anim;
        Ref<Text> text; // optional
        Ref<Button> button;
        Ref<SceneObject> visual;
    };

    static void Describe(Fields<VideoEarningsButtons>& fields);
    static bool HasInternetConnection();

    /// `onVideoSuccess` is given the button and its multiplier, also for a plain collect. A positive claim delay takes
    /// the place of the one in the settings.
    void Config(std::int64_t amount, const GameSettings::VideoRewardButtonSettings& settings,
                Callback<ButtonTypePressed> onButtonClicked, Callback<ButtonTypePressed, int> onVideoSuccess,
                bool forceTriple = false, Callback<> onAdFailed = {}, float claimDelayOverrideSeconds = -1);
    void Config(std::int64_t amount, Callback<ButtonTypePressed> onButtonClicked);
    /// Texts that have been written stay as they are.
    void UpdateAmount(std::int64_t amount) { m_amount = amount; }

    void OnCollectPressed() { OnButtonPressed(ButtonTypePressed::COLLECT); }
    void OnDoublePressed() { OnVideoButtonPressed(ButtonTypePressed::DOUBLE); }
    void OnTriplePressed() { OnVideoButtonPressed(ButtonTypePressed::TRIPLE); }

    ButtonTypePressed VideoRewardTryingToShow() const { return m_videoRewardTryingToShow; }

private:
    Routine OfferVideo(bool forceTriple);
    Routine ShowCollectButton(float delay);
    void OnVideoButtonPressed(ButtonTypePressed type);
    void OnButtonPressed(ButtonTypePressed type);
    void ShowVideo(ButtonTypePressed type);
    /// What follows once a press has been honoured. It holds no reference to the buttons, which a video may outlast.
    Callback<> Close(ButtonTypePressed pressed) const;

    ButtonConfig m_doubleButton;
    ButtonConfig m_tripleButton;
    ButtonConfig m_collectButton;

    std::optional<GameSettings::VideoRewardButtonSettings> m_settings;
    std::int64_t m_amount = 0;
    ButtonTypePressed m_videoRewardTryingToShow = ButtonTypePressed::NONE;
    Callback<ButtonTypePressed> m_onButtonClicked;
    Callback<ButtonTypePressed, int> m_videoSuccess;
    Callback<> m_onAdFailed;
};

} // namespace pw

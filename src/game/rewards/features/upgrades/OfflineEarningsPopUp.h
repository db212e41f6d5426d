#pragma once

#include "core/ui/PopUpBase.h"
#include "settings/rewards/VideoRewardButtonSettings.h"

namespace pw {

class Text;
class VideoEarningsButtons;

/// Pays what was earned while the player was away. Any button pays the plain sum and closes; a video adds the rest
/// later.
class OfflineEarningsPopUp : public PopUpBase {
public:
    static constexpr const char* PREFAB_NAME = "Prefabs/Popups/OfflineEarningsPopUp";

    static void Describe(Fields<OfflineEarningsPopUp>& fields);
    static bool IsShowing() { return *s_showing != nullptr; }

    /// Without settings for the video buttons there is only the continue button.
    void Configure(int seconds, float earningsPerMinute, const GameSettings::VideoRewardButtonSettings* buttonSettings);
    void OnContinueButtonPressed();

private:
    void OnCreate() override { *s_showing = this; }

    void Collect();

    static inline Static<Ref<OfflineEarningsPopUp>> s_showing;

    Ref<Text> m_amountUI;
    std::string m_earnedAmountFormat = "#,##0";
    std::string m_symbol = "$";
    Ref<VideoEarningsButtons> m_earningsButtons; // optional
    Ref<SceneObject> m_continueButton;           // optional

    std::int64_t m_amount = 0;
};

} // namespace pw

#pragma once

#include "base/math/AnimationCurve.h"
#include "core/ui/Screen.h"
#include "game/rewards/earnings/VideoEarningsButtons.h"

namespace pw {

class AnimatorHelper;
class EarningsQTE;
class Image;

/// Gives the verdict on a level, lets the player multiply or collect its reward, pays it once, and moves on.
class LevelCompleteScreen : public Screen {
public:
    using ButtonTypePressed = VideoEarningsButtons::ButtonTypePressed;

    static void Describe(Fields<LevelCompleteScreen>& fields);

    void EarningsQTEFinished(std::int64_t earnings, int multApplied);
    void OnButtonSelection(ButtonTypePressed buttonType);
    void OnVideoSuccess(ButtonTypePressed buttonType, int mult);
    void OnVideoFailed() { m_moneyGiven = false; }
    /// The screen's own collect button.
    void ResetGame();
    void HideFlavourText();

private:
    void OnStart() override;

    void ShowEarningsButtons();
    Routine ShowDoubling();
    void ShowReward(std::int64_t amount);
    void ShowThemeProgress();
    void FillThemeBar(float fillAmount);
    void ShowFlavourText();

    /// True for the first caller only, who must then pay.
    bool BeginPayment();
    void Collect();
    void Multiply(int mult);
    Routine CollectDelay(std::int64_t amount);
    Routine WaitToDisplayNewMoneyValue(int mult);
    void CoinDelay();
    void Haptics(float delta);
    void DoHaptics();
    void Continue();

    Ref<Text> m_rewardText;
    Ref<SceneObject> m_coinVFX;
    Ref<Button> m_collectButton;
    // Seconds from a multiplied payment, or the screen's own collect button, to moving on and to the bank's being paid.
    float m_levelCompleteDelay = 3;
    float m_coinCollectDelay = 1;
    Ref<VideoEarningsButtons> m_videoButton;
    Ref<EarningsQTE> m_earningsQTE;
    Ref<Image> m_themeProgressBarFill;
    Ref<Image> m_nextThemeIcon;
    Ref<SceneObject> m_nextThemeParent;
    Ref<AnimatorHelper> m_themeIconAnimator;
    Ref<SceneObject> m_themeUnlockedVFX;
    Ref<SceneObject> m_flavourParent;
    Ref<Text> m_flavourText;
    Ref<Image> m_flavourTextEmoji;
    Ref<AnimatorHelper> m_moneyEarnedStandard;
    Ref<AnimatorHelper> m_moneyEarnedQTE;
    Ref<SceneObject> m_ambientAd; // optional
    Ref<SceneObject> m_doubleTripleParent;
    Ref<SceneObject> m_qteParent;
    AnimationCurve m_hapticsTimer; // the seconds between pulses, over the count

    RoutineHandle m_doubling;
    std::int64_t m_coinReward = 0;
    bool m_showingQTE = false;
    bool m_moneyGiven = false; // a press of one of the video buttons is being handled
    bool m_paid = false;
    bool m_hapticsWait = false;
};

} // namespace pw

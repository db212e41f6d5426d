/*
 * Shows a level's reward, stamps it as doubled after a short wait, and takes the player's choice
 * from the earnings QTE, the video buttons or the screen's own collect button. Each of these ends
 * in BeginPayment, which lets one through. The winner records the sum with Owe, pays it with Pay
 * after a delay, and Continue then saves and resets the level. From the end of OnStart
 * m_coinReward holds the doubled sum, so ShowDoubling changes only what is displayed, never what
 * is paid.
 */
#include "game/flow/results/LevelCompleteScreen.h"

#include "base/math/Random.h"
#include "core/Brelvo.h"
#include "engine/fields/Fields.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "game/common/Tuning.h"
#include "game/common/audio/AudioPlayer.h"
#include "game/common/save/GameBuckets.h"
#include "game/flow/GameManager.h"
#include "game/flow/results/UnpaidLevelReward.h"
#include "game/patrol/feedback/ResultsFlavourTextManager.h"
#include "game/patrol/themes/ThemeManager.h"
#include "game/rewards/earnings/EarningsQTE.h"
#include "game/rewards/earnings/EarningsText.h"
#include "kit/AnimatorHelper.h"
#include "kit/tween/AutoExtensions.h"

namespace pw {

namespace {

constexpr const char* CURRENCY_DOUBLE = "double";
constexpr const char* CURRENCY_TRIPLE = "triple";
constexpr const char* ANIM_NEWTHEME_UNLOCK = "NewTheme-Unlock";
constexpr const char* ANIM_DOUBLED = "Doubled";

// Seconds.
constexpr float X2_DELAY = 0.2f;
constexpr float X2_STAMP_TIME = 1.0f;
constexpr float MONEY_DOUBLE_TRIPLE_SHOW_WAIT = 1.35f;
constexpr float DOUBLE_TRIPLE_SHOW_WAIT = 1.75f;
constexpr float HAPTICS_LERP_TIME = 1.0f;
// The theme bar takes this long however far it has to move.
constexpr float TIME_TO_FILL_BAR = 1.0f;

} // namespace

PW_REGISTER(LevelCompleteScreen);

void LevelCompleteScreen::Describe(Fields<LevelCompleteScreen>& fields) {
    fields.Inherit<Screen>();
    fields.Add("rewardText", &LevelCompleteScreen::m_rewardText);
    fields.Add("coinVFX", &LevelCompleteScreen::m_coinVFX);
    fields.Add("collectButton", &LevelCompleteScreen::m_collectButton);
    fields.Add("levelCompleteDelay", &LevelCompleteScreen::m_levelCompleteDelay);
    fields.Add("coinCollectDelay", &LevelCompleteScreen::m_coinCollectDelay);
    fields.Add("videoButton", &LevelCompleteScreen::m_videoButton);
    fields.Add("earningsQTE", &LevelCompleteScreen::m_earningsQTE);
    fields.Add("themeProgressBarFill", &LevelCompleteScreen::m_themeProgressBarFill);
    fields.Add("nextThemeIcon", &LevelCompleteScreen::m_nextThemeIcon);
    fields.Add("nextThemeParent", &LevelCompleteScreen::m_nextThemeParent);
    fields.Add("themeIconAnimator", &LevelCompleteScreen::m_themeIconAnimator);
    fields.Add("themeUnlockedVFX", &LevelCompleteScreen::m_themeUnlockedVFX);
    fields.Add("flavourParent", &LevelCompleteScreen::m_flavourParent);
    fields.Add("flavourText", &LevelCompleteScreen::m_flavourText);
    fields.Add("flavourTextEmoji", &LevelCompleteScreen::m_flavourTextEmoji);
    fields.Add("moneyEarnedStandard", &LevelCompleteScreen::m_moneyEarnedStandard);
    fields.Add("moneyEarnedQTE", &LevelCompleteScreen::m_moneyEarnedQTE);
    fields.Add("ambientAd", &LevelCompleteScreen::m_ambientAd);
    fields.Add("doubleTripleParent", &LevelCompleteScreen::m_doubleTripleParent);
    fields.Add("qteParent", &LevelCompleteScreen::m_qteParent);
    fields.Add("hapticsTimer", &LevelCompleteScreen::m_hapticsTimer);
    fields.Action("ResetGame", &LevelCompleteScreen::ResetGame);
    fields.Action("HideFlavourText", &LevelCompleteScreen::HideFlavourText);
}

void LevelCompleteScreen::OnStart() {
    // Still undoubled here, so that the text and the buttons first show the plain reward. A level
    // worth 50 shows 50 now and 100 after the stamp.
    m_coinReward = UnpaidLevelReward::LevelReward();
    // Read once and kept, so that the layout, the delay and the animation agree even if the tuning
    // changes while the screen is open.
    m_showingQTE = RemoteTuning().resultsScreenSettings->showEarningsQTE;
    ShowReward(m_coinReward);
    ShowEarningsButtons();

    m_coinReward *= UnpaidLevelReward::DOUBLING;
    // Has to follow ShowEarningsButtons, whose Config gave the button the undoubled sum.
    m_videoButton->UpdateAmount(m_coinReward);
    // The handle is kept for BeginPayment, which stops the routine when the player chooses early.
    m_doubling = StartRoutine(ShowDoubling());

    ShowThemeProgress();
    ShowFlavourText();
    AudioPlayer::Play(AudioPlayer::Sounds::AMBIENT_DAY_COMPLETE);
}

// Exactly one of the two layouts is active, and only that one is given its settings and callbacks.
void LevelCompleteScreen::ShowEarningsButtons() {
    m_qteParent->SetActive(m_showingQTE);
    m_earningsQTE->Object().SetActive(m_showingQTE);
    m_doubleTripleParent->SetActive(!m_showingQTE);
    m_videoButton->Object().SetActive(!m_showingQTE);
    if (m_showingQTE) {
        m_earningsQTE->Config(m_coinReward, *RemoteTuning().earningsQTESettings,
                              {this, &LevelCompleteScreen::EarningsQTEFinished});
    } else {
        m_videoButton->Config(
            m_coinReward, *RemoteTuning().youEarnedVideoRewardButtons, {this, &LevelCompleteScreen::OnButtonSelection},
            {this, &LevelCompleteScreen::OnVideoSuccess}, false, {this, &LevelCompleteScreen::OnVideoFailed});
    }
}

Routine LevelCompleteScreen::ShowDoubling() {
    // The tuned delay is in milliseconds: 1500 makes the wait below 0.2 + 1.5 = 1.7 seconds. The
    // cast to float comes before the division and keeps the fraction.
    const std::int64_t collectDelay = m_showingQTE ? RemoteTuning().earningsQTESettings->collectButtonDelay : 0;
    co_await Seconds(X2_DELAY + static_cast<float>(collectDelay) / 1000);
    (m_showingQTE ? m_moneyEarnedQTE : m_moneyEarnedStandard)->Play(ANIM_DOUBLED);
    // Lets the stamp animation play before the number under it changes.
    co_await Seconds(X2_STAMP_TIME);
    ShowReward(m_coinReward);
    m_earningsQTE->UpdateEarnings(m_coinReward);
}

void LevelCompleteScreen::ShowReward(std::int64_t amount) {
    m_rewardText->SetText(EarningsText::Coins(amount));
}

void LevelCompleteScreen::ShowThemeProgress() {
    ThemeManager& themes = *ThemeManager::Instance();
    const std::shared_ptr<Sprite> icon = themes.GetNextThemeIcon();
    // With no next theme there is nothing to fill towards, so the panel is hidden and the saved
    // progress left alone.
    if (!icon) {
        m_nextThemeParent->SetActive(false);
        return;
    }
    const float shown = Brelvo::GetFloat(BucketGameplay::BAR_THEME_PROGRESS, 0);
    const float progress = themes.GetThemeProgress();
    // Puts the bar at its old place before the tween takes over. With 0.4 saved and 0.6 reached,
    // it starts at 0.4, runs to 0.6, and 0.6 is saved for the next time.
    FillThemeBar(shown);
    AutoExtensions::AutoLerpTo(shown, progress, TIME_TO_FILL_BAR, {this, &LevelCompleteScreen::FillThemeBar});
    m_nextThemeIcon->SetSprite(icon);
    if (progress >= 1) {
        m_themeIconAnimator->Play(ANIM_NEWTHEME_UNLOCK);
        m_themeUnlockedVFX->SetActive(true);
    }
    // A full bar is saved as 0, so that the next theme's bar starts empty and not from the end of
    // this one.
    Brelvo::SetFloat(BucketGameplay::BAR_THEME_PROGRESS, progress >= 1 ? 0 : progress);
}

void LevelCompleteScreen::FillThemeBar(float fillAmount) {
    m_themeProgressBarFill->SetFillAmount(fillAmount);
}

// Either half of the verdict may be missing: with no keys the text stays as it was, and with no
// emoji the image does.
void LevelCompleteScreen::ShowFlavourText() {
    const auto verdict = ResultsFlavourTextManager::Instance()->GetFlavourTextStructForResult();
    if (!verdict.localisationKeys.empty()) {
        m_flavourText->SetText(Brelvo::GetLocalisedText(Random::Pick(verdict.localisationKeys)));
    }
    if (verdict.emoji) {
        m_flavourTextEmoji->SetSprite(verdict.emoji);
    }
}

// Takes the theme panel away together with the flavour text.
void LevelCompleteScreen::HideFlavourText() {
    m_flavourParent->SetActive(false);
    m_nextThemeParent->SetActive(false);
}

void LevelCompleteScreen::EarningsQTEFinished(std::int64_t /*earnings*/, int multApplied) {
    // The needle's own sum is not paid: for its first seconds it has yet to be doubled.
    m_earningsQTE->Object().SetActive(false);
    // A multiplier of 0 means a plain collect of the doubled reward.
    if (multApplied == 0) {
        Collect();
    } else {
        Multiply(multApplied);
    }
}

void LevelCompleteScreen::OnButtonSelection(ButtonTypePressed buttonType) {
    // The exchange comes first, so a press of a video button also sets the flag and a later
    // collect press is ignored. OnVideoFailed clears it again, which gives the player back the
    // choice.
    if (!std::exchange(m_moneyGiven, true) && buttonType == ButtonTypePressed::COLLECT) {
        Collect();
    }
}

void LevelCompleteScreen::OnVideoSuccess(ButtonTypePressed buttonType, int mult) {
    if (buttonType != ButtonTypePressed::COLLECT) {
        Multiply(mult);
    }
}

// The gate that all ways of paying pass. The flag is never cleared, so a second press, or a video
// that succeeds after a collect, gets false and changes nothing.
bool LevelCompleteScreen::BeginPayment() {
    if (std::exchange(m_paid, true)) {
        return false;
    }
    // A choice made before the stamp would otherwise have its display overwritten by the routine
    // later on. The doubled sum is shown at once in its place.
    m_doubling.Stop();
    ShowReward(m_coinReward);
    m_videoButton->Object().SetActive(false);
    m_collectButton->Object().SetActive(false);
    if (m_ambientAd) {
        m_ambientAd->SetActive(false);
    }
    m_coinVFX->SetActive(true);
    return true;
}

void LevelCompleteScreen::Collect() {
    if (BeginPayment()) {
        AudioPlayer::Play(AudioPlayer::Sounds::MENU_COLLECT_MONEY);
        StartRoutine(CollectDelay(m_coinReward));
    }
}

// Each payment is owed from the player's choice on, so that a game that stops while the coins fly still pays it.
Routine LevelCompleteScreen::CollectDelay(std::int64_t amount) {
    UnpaidLevelReward::Owe(amount, UnpaidLevelReward::COLLECT);
    co_await Seconds(MONEY_DOUBLE_TRIPLE_SHOW_WAIT);
    UnpaidLevelReward::Pay();
    co_await Seconds(DOUBLE_TRIPLE_SHOW_WAIT);
    Continue();
}

void LevelCompleteScreen::Multiply(int mult) {
    if (BeginPayment()) {
        AudioPlayer::Play(AudioPlayer::Sounds::MENU_MULTIPLY_EARNINGS);
        StartRoutine(WaitToDisplayNewMoneyValue(mult));
    }
}

Routine LevelCompleteScreen::WaitToDisplayNewMoneyValue(int mult) {
    // The multiplier applies to the doubled reward: a level worth 50 has m_coinReward at 100, and
    // a mult of 3 owes 300. Any mult but 2 is reported as a triple.
    UnpaidLevelReward::Owe(mult * m_coinReward, mult == 2 ? CURRENCY_DOUBLE : CURRENCY_TRIPLE);
    // This timer runs beside the wait below, not after it. levelCompleteDelay therefore has to
    // stay longer than coinCollectDelay, as the defaults of 3 and 1 are, for the new sum to be
    // seen before the level resets.
    StartRoutine(CoroutineUtils::Delay(m_levelCompleteDelay, {this, &LevelCompleteScreen::Continue}));
    co_await Seconds(m_coinCollectDelay);
    UnpaidLevelReward::Pay();
    ShowReward(mult * m_coinReward);
}

// Pays the same doubled reward as Collect, but on the two authored delays and with haptics once
// the bank is paid.
void LevelCompleteScreen::ResetGame() {
    if (BeginPayment()) {
        UnpaidLevelReward::Owe(m_coinReward, UnpaidLevelReward::COLLECT);
        StartRoutine(CoroutineUtils::Delay(m_coinCollectDelay, {this, &LevelCompleteScreen::CoinDelay}));
        StartRoutine(CoroutineUtils::Delay(m_levelCompleteDelay, {this, &LevelCompleteScreen::Continue}));
    }
}

void LevelCompleteScreen::CoinDelay() {
    UnpaidLevelReward::Pay();
    StartRoutine(CoroutineUtils::LerpFloat(0, 1, HAPTICS_LERP_TIME, {this, &LevelCompleteScreen::Haptics}));
}

void LevelCompleteScreen::Haptics(float delta) {
    // Called over and over as the lerp runs, but only one pulse may be pending. Calls that come
    // before DoHaptics clears the flag are dropped, so the curve's value sets the gap between
    // pulses.
    if (!std::exchange(m_hapticsWait, true)) {
        StartRoutine(CoroutineUtils::Delay(m_hapticsTimer.Evaluate(delta), {this, &LevelCompleteScreen::DoHaptics}));
    }
}

void LevelCompleteScreen::DoHaptics() {
    m_hapticsWait = false;
    Brelvo::TriggerHaptics(HapticType::MEDIUM);
}

void LevelCompleteScreen::Continue() {
    // Saved before the reset, so that the payment and the theme progress are written before the
    // next level is set up.
    Brelvo::Save();
    GameManager::Instance()->LevelCompleteReset();
}

} // namespace pw

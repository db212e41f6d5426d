/*
 * Animates the next cosmetic from its saved progress to the progress this level earns. Config
 * picks the cosmetic and starts Fill, which draws each frame and hands over to FinishFill. That
 * saves the new value and tells the pop-up how it ended, directly when short of full and through
 * Celebrate when full. Nothing is saved until the fill is over, so one cut short leaves the old
 * progress.
 */
#include "game/rewards/features/progress/ProgressRewardItem.h"

#include "core/Brelvo.h"
#include "core/ui/UIAnimator.h"
#include "engine/fields/Fields.h"
#include "engine/scene/Time.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "game/rewards/cosmetics/CosmeticData.h"
#include "game/rewards/features/progress/PopUpProgressReward.h"

namespace pw {

PW_REGISTER(ProgressRewardItem);

void ProgressRewardItem::Describe(Fields<ProgressRewardItem>& fields) {
    fields.Add("displayImage", &ProgressRewardItem::m_displayImage);
    fields.Add("fillImageDisplay", &ProgressRewardItem::m_fillImageDisplay);
    fields.Add("fillImageBar", &ProgressRewardItem::m_fillImageBar);
    fields.Add("progressDisplayText", &ProgressRewardItem::m_progressDisplayText);
    fields.Add("uiAnimator", &ProgressRewardItem::m_uiAnimator);
    fields.Add("percentageFormat", &ProgressRewardItem::m_percentageFormat);
}

void ProgressRewardItem::Config(int levelForOverride, PopUpProgressReward& popUp) {
    ProgressRewardManager& manager = *ProgressRewardManager::Instance();
    m_progressRewardPopup = popUp;
    m_cosmeticData = manager.PrepareOffer();
    // The pop-up finds the empty cosmetic through GetUnlockData and closes, so no fill may start.
    if (!m_cosmeticData) {
        return;
    }
    m_currentProgress = manager.GetRewardProgressFromClientID(m_cosmeticData->clientID);
    if (m_displayImage) {
        m_displayImage->SetSprite(m_cosmeticData->displayImage);
    }
    UpdateDisplay(m_currentProgress);
    StartRoutine(Fill(levelForOverride));
}

void ProgressRewardItem::UpdateDisplay(float percent) {
    // Text takes percent, images take a share from 0 to 1. At 30 percent the bar is at 0.3 and the
    // cover at 0.7.
    const float share = percent / ProgressRewardManager::TARGET_PERCENT;
    m_progressDisplayText->SetText(FormatText(m_percentageFormat, RoundToInt(percent)));
    if (m_fillImageBar) {
        m_fillImageBar->SetFillAmount(share);
    }
    m_fillImageDisplay->SetFillAmount(1 - share);
}

Routine ProgressRewardItem::Fill(int levelForOverride) {
    co_await Seconds(LERP_WAIT);
    ProgressRewardManager::ItemFillStartedEvent.Raise();
    const float start = m_currentProgress;
    const int increase = ProgressRewardManager::Instance()->GetRewardIncreaseForLevel(levelForOverride);
    // Anything beyond full is lost: 90 plus 25 ends at 100.
    const float target = std::min(start + static_cast<float>(increase), ProgressRewardManager::TARGET_PERCENT);
    const float duration = static_cast<float>(ProgressRewardManager::Settings()->fillLerpTime) / 1000;

    float timer = 0;
    float nextHaptic = HAPTICS_EVERY_X_SECONDS;
    // A fill time of 0 skips the loop and goes straight to the end value.
    while (timer < duration) {
        timer += Time::UnscaledDeltaTime();
        UpdateDisplay(Lerp(start, target, timer / duration));
        if (timer > nextHaptic) {
            Brelvo::TriggerHaptics(HapticType::MEDIUM);
            // Moves on by a fixed step, not from the current time, so pulses missed in a long
            // frame are made up one per frame. After a first frame of 0.25 seconds the next pulse
            // is due at 0.2, and so comes in the following frame.
            nextHaptic += HAPTICS_EVERY_X_SECONDS;
        }
        co_await NextFrame();
    }
    m_currentProgress = target;
    FinishFill();
}

void ProgressRewardItem::FinishFill() {
    const std::string& id = m_cosmeticData->clientID;
    const bool isFull = m_currentProgress >= ProgressRewardManager::TARGET_PERCENT;
    // The last step of the loop can overshoot the duration, so the exact end value is drawn once
    // more.
    UpdateDisplay(m_currentProgress);
    ProgressRewardManager::Instance()->SetNewProgressForClientID(id, m_currentProgress);
    ProgressRewardManager::ItemFillEndedEvent.Raise(id, isFull);
    // Must come before ProgressFlowComplete, whose offer and award work on this id.
    m_progressRewardPopup->SetUnlockID(id);
    if (isFull) {
        Celebrate();
        return;
    }
    m_progressRewardPopup->ProgressFlowComplete(false);
    if (m_uiAnimator) {
        m_uiAnimator->PlayAnimation("StillLocked");
    }
}

void ProgressRewardItem::Celebrate() {
    constexpr int PULSES = 15;
    Brelvo::TriggerHapticsBurst(PULSES, HAPTICS_EVERY_X_SECONDS, HapticType::MEDIUM, false);
    Brelvo::PlayOneShotSFX(Ruzevore::Audio()->AudioSoundList().ProgressRewardTargetHit);
    const Callback<> offer(this, [this] { m_progressRewardPopup->ProgressFlowComplete(true); });
    // The offer waits for the animation, but is made at once when there is no animator or the
    // animation does not start. Otherwise the pop-up would never show its buttons.
    if (!m_uiAnimator || !m_uiAnimator->PlayAnimation("Unlocked", offer)) {
        offer();
    }
}

} // namespace pw

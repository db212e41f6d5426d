/*
 * Runs the round in which the player either watches a video for the multiplier under a swinging
 * needle or collects the plain sum. Config stores the sum and the callback, then OnUpdate swings
 * the needle and rewrites the video button's offer on each frame. Both buttons end in Finish, the
 * video through the ad's callbacks and the collect directly or by way of a pop-up. The needle is
 * stopped while an ad or the pop-up is open, so that the multiplier can be read from its position
 * again later.
 */
#include "game/rewards/earnings/EarningsQTE.h"

#include "core/Brelvo.h"
#include "engine/fields/Fields.h"
#include "engine/scene/Time.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Text.h"
#include "game/common/save/GameBuckets.h"
#include "game/rewards/earnings/EarningsText.h"
#include "game/rewards/earnings/QuickTimeEventRewardPopup.h"

namespace pw {

PW_REGISTER(EarningsQTE);

void EarningsQTE::Describe(Fields<EarningsQTE>& fields) {
    fields.Add("multiTexts", &EarningsQTE::m_multiTexts);
    fields.Add("RVButtonText", &EarningsQTE::m_RVButtonText);
    fields.Add("collectButtonText", &EarningsQTE::m_collectButtonText);
    fields.Add("needle", &EarningsQTE::m_needle);
    fields.Add("needleTip", &EarningsQTE::m_needleTip);
    fields.Add("rvButton", &EarningsQTE::m_rvButton);
    fields.Add("collectButton", &EarningsQTE::m_collectButton);
    fields.Add("rvButtonFormat", &EarningsQTE::m_rvButtonFormat);
    fields.Add("multTextFormat", &EarningsQTE::m_multTextFormat);
    fields.Action("OnRVPressed", &EarningsQTE::OnRVPressed);
    fields.Action("OnCollectPressed", &EarningsQTE::OnCollectPressed);
}

void EarningsQTE::Config(std::int64_t earnings, const GameSettings::EarningsQTESettings& settings, Finished finished) {
    m_adLocation = settings.adLocation;
    m_qtePopupEveryXTry = settings.qtePopupEveryXTry;
    // Five multipliers give 5 / 2 = 2, the third label. IsPopUpDue compares this index with the
    // label nearest to the needle.
    m_maxMulti = static_cast<int>(settings.mults.size() / 2);
    m_delay = WholeSeconds(settings.collectButtonDelay);
    Config(earnings, settings.needleSpeed, settings.mults, m_delay, std::move(finished));
}

void EarningsQTE::Config(std::int64_t earnings, float needleSpeed, std::vector<int> mults, float collectDelay,
                         Finished finished) {
    m_finishedCallBack = std::move(finished);
    m_needleSpeed = needleSpeed;
    m_mults = std::move(mults);
    UpdateEarnings(earnings);
    EarningsText::WriteMultipliers(m_multiTexts, m_mults, m_multTextFormat);
    StartRoutine(ShowCollectButton(collectDelay));
}

Routine EarningsQTE::ShowCollectButton(float delay) {
    m_collectButton->Object().SetActive(false);
    co_await Seconds(delay);
    m_collectButton->Object().SetActive(true);
}

// The video button needs no update here, as OnUpdate writes its text from m_earnings while the
// needle moves.
void EarningsQTE::UpdateEarnings(std::int64_t amount) {
    m_earnings = amount;
    m_collectButtonText->SetText(EarningsText::Format(m_rvButtonFormat, amount));
}

void EarningsQTE::OnUpdate() {
    if (!m_moveNeedle) {
        return;
    }
    // Wrapped as a double, so that the needle is as smooth after hours of play as it was at first.
    const auto phase = static_cast<float>(std::fmod(Time::Now() * m_needleSpeed, 2 * PING_PONG_MAX));
    Vec3 angles = m_needle->LocalEulerAngles();
    // The angle follows from the clock alone, not from the previous angle. With a speed of 0.5 at
    // 2.5 seconds the phase is 1.25, PingPong folds it back to 0.75, and the angle is -70 + 0.75 *
    // 140 = 35.
    angles.z = Lerp(MIN_ANGLE, MAX_ANGLE, PingPong(phase, PING_PONG_MAX));
    m_needle->SetLocalEulerAngles(angles);
    m_RVButtonText->SetText(EarningsText::Format(m_rvButtonFormat, MultiplierUnderNeedle() * m_earnings));
}

// Measures from the needle's tip to each label and takes the first of the closest. Limiting the
// labels to the number of multipliers keeps the result a valid index into m_mults.
int EarningsQTE::NearestLabel() const {
    const auto labels = std::span(m_multiTexts).first(std::min(m_multiTexts.size(), m_mults.size()));
    const auto nearest = std::ranges::min_element(labels, {}, [tip = m_needleTip->Position()](const Ref<Text>& label) {
        return glm::distance(label->Object().Position(), tip);
    });
    return labels.empty() ? -1 : static_cast<int>(nearest - labels.begin());
}

// With no usable label the multiplier is 1, so a video then pays the plain sum.
int EarningsQTE::MultiplierUnderNeedle() const {
    const int label = NearestLabel();
    return label < 0 ? 1 : m_mults[label];
}

void EarningsQTE::SetButtonsInteractable(bool interactable) {
    m_rvButton->SetInteractable(interactable);
    m_collectButton->SetInteractable(interactable);
}

void EarningsQTE::OnRVPressed() {
    SetButtonsInteractable(false);
    // Stopped before the ad, since OnVideoWatched works out the multiplier afresh from where the
    // needle stands.
    m_moveNeedle = false;
    Brelvo::ShowRewardAd(m_adLocation, {this, &EarningsQTE::OnVideoWatched}, {this, &EarningsQTE::OnVideoFailed});
}

void EarningsQTE::OnVideoWatched() {
    const int multiplier = MultiplierUnderNeedle();
    Finish(multiplier * m_earnings, multiplier);
}

void EarningsQTE::OnVideoFailed() {
    m_moveNeedle = true;
    SetButtonsInteractable(true);
}

// Can run twice in a round: the pop-up's miss-out answer comes back here, and m_popUpShown then
// sends it on to Finish.
void EarningsQTE::OnCollectPressed() {
    SetButtonsInteractable(false);
    if (IsPopUpDue()) {
        ShowPopUp();
    } else {
        Finish(m_earnings, 0);
    }
}

// The stored count starts at 1 and rises with each finished round. With m_qtePopupEveryXTry at 3,
// two rounds bring it to 3, and a collect near the middle label in the third opens the pop-up.
bool EarningsQTE::IsPopUpDue() const {
    return !m_popUpShown && NearestLabel() == m_maxMulti &&
           Brelvo::GetLong(BucketGameplay::QUTE_REWARD_POP_UP_SHOWN_COUNT, DEFAULT_POP_UP_SHOW_VALUE) >=
               m_qtePopupEveryXTry;
}

void EarningsQTE::ShowPopUp() {
    // Keeps the needle on the label whose multiplier the pop-up quotes, so that claiming it pays
    // the same.
    m_moveNeedle = false;
    m_popUpShown = true;
    PopUpBase::ShowPopup<QuickTimeEventRewardPopup>(QuickTimeEventRewardPopup::PREFAB_NAME)
        ->Config(m_earnings, MultiplierUnderNeedle(), m_mults, m_delay, {this, &EarningsQTE::OnRVPressed},
                 {this, &EarningsQTE::OnCollectPressed});
}

void EarningsQTE::Finish(std::int64_t earnings, int multiplier) {
    if (!m_finishedCallBack) {
        return;
    }
    const std::int64_t tries =
        Brelvo::GetLong(BucketGameplay::QUTE_REWARD_POP_UP_SHOWN_COUNT, DEFAULT_POP_UP_SHOW_VALUE);
    // A round that showed the pop-up starts the count again at 1, whichever answer was given.
    Brelvo::SetLong(BucketGameplay::QUTE_REWARD_POP_UP_SHOWN_COUNT,
                    m_popUpShown ? DEFAULT_POP_UP_SHOW_VALUE : tries + 1);
    // Set before the callback, so that GetSelectedMult already gives the choice to whoever is
    // called.
    m_selectedMult = multiplier;
    m_finishedCallBack.CallOnce(earnings, multiplier);
}

} // namespace pw

/*
 * Counts a button of the advert down from its full time and then shows the button in place of the
 * digits. StartTimer loads the remaining time, OnUpdate takes each frame's time off it and
 * redraws, and the two derived controls differ just in the event that their click sends.
 */
#include "ads/xpromo/controls/BaseTimerCount.h"

#include "ads/xpromo/XPromoEvents.h"
#include "engine/fields/Fields.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"

#include <cmath>
#include <fmt/format.h>

namespace pw {

PW_REGISTER(BaseTimerCount);
PW_REGISTER(SkipCounterController);
PW_REGISTER(CloseCounterController);

void BaseTimerCount::Describe(Fields<BaseTimerCount>& fields) {
    fields.Add("timerSprite", &BaseTimerCount::m_timerSprite);
    fields.Add("timerText", &BaseTimerCount::m_timerText);
    fields.Add("button", &BaseTimerCount::m_button);
    fields.Add("fullTime", &BaseTimerCount::m_fullTime);
}

void BaseTimerCount::OnStart() {
    m_textComponent = m_timerText ? m_timerText->GetComponent<Text>() : nullptr;
    m_imageComponent = m_timerSprite ? m_timerSprite->GetComponent<Image>() : nullptr;
    m_buttonComponent = m_button ? m_button->GetComponent<Button>() : nullptr;
}

void BaseTimerCount::StartTimer() {
    m_startTime = true;
    // The full time is copied here, so a SetTotalTime after the start leaves the time left alone
    // and changes just the ring's scale.
    m_timeRemaining = m_fullTime;
}

void BaseTimerCount::DisplayTime(float seconds) {
    if (m_textComponent) {
        // Adding one before rounding down shows the second in progress: with 9.4 left it reads 10,
        // with 0.3 left it reads 1.
        m_textComponent->SetText(fmt::format("{:.0f}", std::floor(std::fmod(seconds + 1, 60.0f))));
    }
    if (m_imageComponent && m_fullTime > 0) {
        m_imageComponent->SetFillAmount(seconds / m_fullTime);
    }
}

void BaseTimerCount::OnUpdate() {
    if (!m_startTime) {
        return;
    }
    // The frame that reaches zero still returns from this branch, so the button appears on the
    // next update. A full time of zero skips the branch and shows the button on the first update.
    if (m_timeRemaining > 0) {
        m_timeRemaining -= Time::UnscaledDeltaTime();
        DisplayTime(m_timeRemaining);
        return;
    }
    m_timeRemaining = 0;
    m_startTime = false;
    if (m_timerText && m_button) {
        m_timerText->SetActive(false);
        m_button->SetActive(true);
    }
}

void SkipCounterController::Describe(Fields<SkipCounterController>& fields) {
    fields.Inherit<BaseTimerCount>();
    fields.Action("OnClickExit", &SkipCounterController::OnClickExit);
}

void SkipCounterController::OnClickExit() {
    XPromoDisplayDriverEvents::SendSkipButtonPressedEvent();
}

void CloseCounterController::Describe(Fields<CloseCounterController>& fields) {
    fields.Inherit<BaseTimerCount>();
    fields.Action("OnClickExit", &CloseCounterController::OnClickExit);
}

void CloseCounterController::OnClickExit() {
    XPromoDisplayDriverEvents::SendExitButtonPressedEvent();
}

} // namespace pw

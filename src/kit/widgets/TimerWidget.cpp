/*
 * Moves a clock on each frame, shows it and runs actions as its whole second changes. OnUpdate
 * calls Advance first, then works out the second for both Display and RunDueAction. The actions
 * are a list that is used up from the front, so starting or resetting the clock does not bring
 * back those that have run.
 */
#include "kit/widgets/TimerWidget.h"

#include "engine/fields/Fields.h"
#include "engine/scene/Time.h"
#include "engine/ui/graphics/Text.h"

#include <algorithm>

#include <fmt/format.h>

namespace pw {

PW_REGISTER(TimerWidget);

void TimerWidget::TimeAction::Describe(Fields<TimeAction>& fields) {
    fields.Add("time", &TimeAction::time);
    fields.Add("action", &TimeAction::action);
}

void TimerWidget::Describe(Fields<TimerWidget>& fields) {
    fields.Add("display", &TimerWidget::m_display);
    fields.Add("displayFormat", &TimerWidget::m_displayFormat);
    fields.Add("timeActions", &TimerWidget::m_timeActions);
    fields.Action("StartTimer", &TimerWidget::StartTimer);
    fields.Action("PauseTimer", &TimerWidget::PauseTimer);
    fields.Action("ResumeTimer", &TimerWidget::ResumeTimer);
    fields.Action("AddTime", &TimerWidget::AddTime);
}

void TimerWidget::StartTimer() {
    m_timer = 0;
    m_running = true;
    m_countDown = false;
}

void TimerWidget::StartCountDown(float seconds, Callback<> callback) {
    // Kept apart from m_timer, which changes each frame, so that Reset can return to it.
    m_time = seconds;
    m_timer = seconds;
    m_running = true;
    m_countDown = true;
    m_countDownFinishedCallback = std::move(callback);
}

void TimerWidget::SetDisplay(Text* display) {
    m_display = display;
}

void TimerWidget::OnCreate() {
    // Greatest time first, because RunDueAction looks only at the front of the list.
    std::ranges::sort(m_timeActions, std::greater(), &TimeAction::time);
}

void TimerWidget::OnUpdate() {
    if (!m_running) {
        return;
    }
    Advance();
    // Taken after Advance, whose callback may have started another countdown and so changed
    // m_timer.
    const int second = static_cast<int>(std::floor(m_timer));
    if (m_display) {
        m_display->SetText(Display(second));
    }
    if (std::exchange(m_lastSecond, second) != second) {
        RunDueAction(second);
    }
}

void TimerWidget::Advance() {
    m_timer += m_countDown ? -Time::DeltaTime() : Time::DeltaTime();
    if (m_countDown && m_timer <= 0) {
        m_timer = 0;
        m_running = false;
        // A copy, since it may start another countdown, and since a reset one finishes with it again.
        const Callback<> finished = m_countDownFinishedCallback;
        finished();
    }
}

std::string TimerWidget::Display(int second) const {
    if (m_displayFormat == Format::MINUTES_SECONDS) {
        // At 125.4 s the second is 125, which gives "02:05".
        return fmt::format("{:02}:{:02}", static_cast<int>(std::floor(m_timer / 60)), second % 60);
    }
    // With SECONDS_PLUS_1 a countdown at 2.4 s shows 3, so a start from 3 does not drop to 2 at
    // once.
    return std::to_string(m_displayFormat == Format::SECONDS_PLUS_1 ? second + 1 : second);
}

void TimerWidget::RunDueAction(int second) {
    // At most one action runs for each change of second: of two set for 10, the first runs at 10
    // and the other at 9.
    if (!m_timeActions.empty() && m_timeActions.front().time >= second) {
        // Taken out of the list before it runs, so that it cannot be found due again.
        const ActionList action = std::move(m_timeActions.front().action);
        m_timeActions.erase(m_timeActions.begin());
        *s_actionTime = second;
        action.Invoke();
    }
}

} // namespace pw

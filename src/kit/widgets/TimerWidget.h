#pragma once

#include "base/Statics.h"
#include "engine/fields/ActionList.h"
#include "engine/scene/Component.h"

namespace pw {

class Text;

/// A clock that counts up or down in scaled seconds, shows its time and sets off actions on the way.
class TimerWidget : public Component {
public:
    enum class Format { MINUTES_SECONDS, SECONDS, SECONDS_PLUS_1 };

    /// Runs once, when the clock shows this second or less.
    struct TimeAction {
        static void Describe(Fields<TimeAction>& fields);

        int time = 0;
        ActionList action;
    };

    static void Describe(Fields<TimerWidget>& fields);
    /// The second at which the latest action of any timer ran.
    static int ActionTime() { return *s_actionTime; }

    void StartTimer();
    void StartCountDown(float seconds, Callback<> callback = {});
    void PauseTimer() { m_running = false; }
    void ResumeTimer() { m_running = true; }
    /// Goes back to where it started, and keeps running if it was.
    void Reset() { m_timer = m_countDown ? m_time : 0; }
    void AddTime(float seconds) { m_timer += seconds; }
    void SetDisplay(Text* display);

    bool IsRunning() const { return m_running; }
    float GetTime() const { return m_timer; }

private:
    void OnCreate() override;
    void OnUpdate() override;

    void Advance();
    std::string Display(int second) const;
    void RunDueAction(int second);

    static inline Static<int> s_actionTime;

    Ref<Text> m_display;
    Format m_displayFormat = Format::MINUTES_SECONDS;
    std::vector<TimeAction> m_timeActions;

    float m_timer = 0;
    bool m_running = false;
    bool m_countDown = false;
    float m_time = 0; // where the countdown started
    int m_lastSecond = -1;
    Callback<> m_countDownFinishedCallback;
};

} // namespace pw

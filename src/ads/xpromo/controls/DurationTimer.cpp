/*
 * Runs a stage's time down frame by frame and sends one event when it reaches zero.
 */
#include "ads/xpromo/controls/DurationTimer.h"

#include "ads/xpromo/XPromoEvents.h"
#include "engine/fields/Fields.h"
#include "engine/scene/Time.h"

namespace pw {

PW_REGISTER(DurationTimer);

void DurationTimer::Describe(Fields<DurationTimer>& fields) {
    fields.Add("fullTime", &DurationTimer::m_fullTime);
}

void DurationTimer::StartTimer() {
    m_startTime = true;
    m_timeRemaining = m_fullTime;
}

void DurationTimer::OnUpdate() {
    if (!m_startTime || m_timeRemaining <= 0) {
        return;
    }
    m_timeRemaining -= Time::UnscaledDeltaTime();
    if (m_timeRemaining <= 0) {
        m_timeRemaining = 0;
        // Cleared before the event goes out, so a handler that calls StartTimer again keeps its
        // new run.
        m_startTime = false;
        XPromoDisplayDriverEvents::SendDurationTimerEndedEvent();
    }
}

} // namespace pw

/*
 * Shows an object for a set time by way of a delayed call to Hide, whose handle is kept in
 * m_hiding so that it can be cancelled.
 */
#include "kit/widgets/TimedNotice.h"

#include "engine/fields/Fields.h"
#include "kit/tween/CoroutineUtils.h"

namespace pw {

PW_REGISTER(TimedNotice);

void TimedNotice::Describe(Fields<TimedNotice>& fields) {
    fields.Add("notice", &TimedNotice::m_notice);
    fields.Add("showTime", &TimedNotice::m_showTime);
}

void TimedNotice::OnCreate() {
    m_notice->SetActive(false);
}

void TimedNotice::Show() {
    m_notice->SetActive(false); // so that its entrance plays again
    m_notice->SetActive(true);
    // Without this, a notice shown at 0 s and again at 1.5 s would go at 2 s instead of 3.5 s.
    m_hiding.Stop();
    m_hiding = StartRoutine(CoroutineUtils::Delay(m_showTime, {this, &TimedNotice::Hide}));
}

void TimedNotice::Hide() {
    m_hiding.Stop();
    m_notice->SetActive(false);
}

} // namespace pw

#include "kit/scene/TimeStopper.h"

#include "engine/fields/Fields.h"
#include "engine/scene/Time.h"

namespace pw {

PW_REGISTER(TimeStopper);

void TimeStopper::OnCreate() {
    m_timeScale = Time::Scale();
    Time::SetScale(0);
}

void TimeStopper::OnUpdate() {
    Time::SetScale(0);
}

void TimeStopper::OnDestroy() {
    Time::SetScale(m_timeScale);
}

} // namespace pw

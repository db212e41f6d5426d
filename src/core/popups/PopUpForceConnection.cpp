/*
 * Polls while the pop-up is open: OnUpdate counts a timer down, and CheckConnection closes the
 * pop-up once airplane mode is off.
 */
#include "core/popups/PopUpForceConnection.h"

#include "core/Ruzevore.h"
#include "engine/fields/Fields.h"
#include "engine/scene/Time.h"

namespace pw {

PW_REGISTER(PopUpForceConnection);

void PopUpForceConnection::Describe(Fields<PopUpForceConnection>& fields) {
    fields.Action("CheckConnection", &PopUpForceConnection::CheckConnection);
}

void PopUpForceConnection::OnUpdate() {
    m_timer -= Time::DeltaTime();
    if (m_timer <= 0) {
        CheckConnection();
    }
}

void PopUpForceConnection::CheckConnection() {
    // Restarted on every check, so one made through the action also delays the next timed one.
    m_timer = CHECK_TIME;
    if (!Ruzevore::Core()->IsAirplaneMode()) {
        Close();
    }
}

} // namespace pw

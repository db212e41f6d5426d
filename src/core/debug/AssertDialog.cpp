/*
 * Stops game time while an error is on show and passes the developer's answer to one of two
 * callbacks. Initialise saves the time scale and sets it to zero, OnUpdate keeps it there, and
 * both buttons restore it.
 */
#include "core/debug/AssertDialog.h"

#include "engine/fields/Fields.h"
#include "engine/scene/Time.h"
#include "engine/ui/graphics/Text.h"

namespace pw {

PW_REGISTER(AssertDialog);

void AssertDialog::Describe(Fields<AssertDialog>& fields) {
    fields.Add("message", &AssertDialog::m_message);
    fields.Action("OnIgnorePressed", &AssertDialog::OnIgnorePressed);
    fields.Action("OnClosePressed", &AssertDialog::OnClosePressed);
}

void AssertDialog::Initialise(ErrorContainer errorContainer, Callback<> closedCallback,
                              Callback<std::string> ignoreCallback) {
    m_errorContainer = std::move(errorContainer);
    m_closedCallback = std::move(closedCallback);
    m_ignoreCallback = std::move(ignoreCallback);
    m_message->SetText(m_errorContainer.message);
    m_previousTimeScale = Time::Scale();
    Time::SetScale(0);
}

void AssertDialog::OnUpdate() {
    // If other code sets the scale to 2 meanwhile, 2 becomes the value to restore.
    if (Time::Scale() != 0) {
        m_previousTimeScale = Time::Scale();
        Time::SetScale(0);
    }
}

void AssertDialog::OnIgnorePressed() {
    // Restore first: the callback may reuse this dialog for the next error, and Initialise would
    // then save zero.
    Time::SetScale(m_previousTimeScale);
    m_ignoreCallback.CallOnce(m_errorContainer.encrypt);
}

void AssertDialog::OnClosePressed() {
    Time::SetScale(m_previousTimeScale);
    m_closedCallback.CallOnce();
}

} // namespace pw

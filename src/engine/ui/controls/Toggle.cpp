/*
 * Keeps a flag and the active state of up to two objects in step, and tells listeners when SetOn
 * really changes the flag.
 */
#include "engine/ui/controls/Toggle.h"

#include "engine/fields/Fields.h"

namespace pw {

PW_REGISTER(Toggle);

void Toggle::Describe(Fields<Toggle>& fields) {
    fields.Inherit<Selectable>();
    fields.Add("isOn", &Toggle::m_isOn);
    fields.Add("whenOn", &Toggle::m_whenOn);
    fields.Add("whenOff", &Toggle::m_whenOff);
    fields.Add("onValueChanged", &Toggle::m_onValueChanged);
}

void Toggle::SetOn(bool on) {
    if (on != m_isOn) {
        // Comes first, so that listeners already find the new state.
        SetOnWithoutNotify(on);
        m_onValueChanged.Invoke(on);
        ValueChanged.Raise(on);
    }
}

void Toggle::SetOnWithoutNotify(bool on) {
    // There is no test for a change, because OnEnable passes the current value to bring the
    // objects into line.
    m_isOn = on;
    if (m_whenOn) {
        m_whenOn->SetActive(on);
    }
    if (m_whenOff) {
        m_whenOff->SetActive(!on);
    }
}

} // namespace pw

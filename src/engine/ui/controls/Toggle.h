#pragma once

#include "base/Event.h"
#include "engine/fields/ActionList.h"
#include "engine/ui/controls/Selectable.h"

namespace pw {

/// A switch that a click turns over. It shows one object while it is on, and another while it is off.
class Toggle : public Selectable {
public:
    static void Describe(Fields<Toggle>& fields);

    /// A change runs the actions, as a click does.
    void SetOn(bool on);
    void SetOnWithoutNotify(bool on);

    /// Raised after the actions.
    Event<bool> ValueChanged;

private:
    void OnEnable() override { SetOnWithoutNotify(m_isOn); }
    void OnClicked() override { SetOn(!m_isOn); }

    bool m_isOn = false;
    Ref<SceneObject> m_whenOn;
    Ref<SceneObject> m_whenOff;
    ActionList m_onValueChanged;
};

} // namespace pw

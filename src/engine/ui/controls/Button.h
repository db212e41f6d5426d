#pragma once

#include "base/Event.h"
#include "engine/fields/ActionList.h"
#include "engine/ui/controls/Selectable.h"

namespace pw {

/// Runs its list of actions when it is clicked.
class Button : public Selectable {
public:
    static void Describe(Fields<Button>& fields);

    const ActionList& Actions() const { return m_onClick; }

    /// Raised after the actions.
    Event<> Clicked;

private:
    void OnClicked() override;

    ActionList m_onClick;
};

} // namespace pw

#pragma once

#include "base/Event.h"
#include "engine/fields/ActionList.h"

namespace pw {

/// An event about a collider. Files bind it as a list of actions, and code adds handlers that take the collider.
struct ColliderEvent : Event<Collider&> {
    void Invoke(Collider& collider) const {
        actions.Invoke();
        Raise(collider);
    }

    friend void ReadValue(ColliderEvent& event, const DataNode& node, const ReadScope& scope) {
        ReadValue(event.actions, node, scope);
    }

    friend void Remap(ColliderEvent& event, const Counterparts& counterparts) {
        event = {{}, event.actions};
        Remap(event.actions, counterparts);
    }

    ActionList actions;
};

} // namespace pw

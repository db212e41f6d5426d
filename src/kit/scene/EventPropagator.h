#pragma once

#include "engine/fields/ActionList.h"
#include "engine/scene/Component.h"

#include <string>

namespace pw {

/// Passes a named event, as from an animation, on to actions elsewhere.
class EventPropagator : public Component {
public:
    /// Its actions are given the event's name.
    using StringEvent = ActionList;

    static void Describe(Fields<EventPropagator>& fields);

    void PropagateEvent(const std::string& eventName) { m_event.Invoke(eventName); }

private:
    StringEvent m_event;
};

} // namespace pw

#include "kit/scene/EventPropagator.h"

#include "engine/fields/Fields.h"

namespace pw {

PW_REGISTER(EventPropagator);

void EventPropagator::Describe(Fields<EventPropagator>& fields) {
    fields.Add("event", &EventPropagator::m_event);
    fields.Action("PropagateEvent", &EventPropagator::PropagateEvent);
}

} // namespace pw

#include "kit/scene/ExecuteOnTrigger.h"

#include "engine/fields/Fields.h"
#include "kit/scene/Collider2D.h"

namespace pw {

PW_REGISTER(ExecuteOnTrigger);
PW_REGISTER(ExecuteOnTrigger2D);
PW_REGISTER(ExecuteOnTriggerExit);

void TriggerRelay::Describe(Fields<TriggerRelay>& fields) {
    fields.Add("events", &TriggerRelay::m_events);
}

void TriggerRelay::RaiseIf(Shape shape, Collider& other) const {
    if (shape == (dynamic_cast<Collider2D*>(&other) ? Shape::FLAT : Shape::SOLID)) {
        m_events.Invoke(other);
    }
}

} // namespace pw

#pragma once

#include "engine/scene/Component.h"
#include "kit/helpers/ColliderEvent.h"

namespace pw {

using Collider2DEvent = ColliderEvent;

/// The base of the components that raise an event with the other collider of a contact.
class TriggerRelay : public Component {
public:
    static void Describe(Fields<TriggerRelay>& fields);

    ColliderEvent& Events() { return m_events; }

protected:
    enum class Shape { SOLID, FLAT };

    void RaiseIf(Shape shape, Collider& other) const;

private:
    ColliderEvent m_events;
};

class ExecuteOnTrigger : public TriggerRelay {
    void OnTriggerEnter(Collider& other) override { RaiseIf(Shape::SOLID, other); }
};

class ExecuteOnTrigger2D : public TriggerRelay {
    void OnTriggerEnter(Collider& other) override { RaiseIf(Shape::FLAT, other); }
};

class ExecuteOnTriggerExit : public TriggerRelay {
    void OnTriggerExit(Collider& other) override { RaiseIf(Shape::SOLID, other); }
};

} // namespace pw

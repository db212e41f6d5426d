/*
 * Opens a generic event with the analytics manager, finds it again by key and closes it.
 */
#include "core/analytics/KeyedEvent.h"

#include "core/Ruzevore.h"
#include "engine/scene/Time.h"

namespace pw {

std::shared_ptr<GenericEvent> KeyedEvent::Open() {
    GenericEvent event;
    event.SetEventName(m_name);
    // The key must be stored before Fetch, which looks the event up by it.
    m_key = Ruzevore::Analytics()->AddEventWithKey(std::move(event));
    m_startTime = Time::Now();
    return Fetch();
}

std::shared_ptr<GenericEvent> KeyedEvent::Fetch() const {
    auto event = Ruzevore::Analytics()->GetOrJoinEventWithKey<GenericEvent>(m_key);
    // After a flush the manager may hand back a fresh event, which has no name yet.
    event->SetEventName(m_name);
    return event;
}

void KeyedEvent::Send() const {
    Ruzevore::Analytics()->CloseEventWithKey<GenericEvent>(m_key);
}

// Cuts off the fraction, so 12.9 seconds gives 12.
int KeyedEvent::Duration() const {
    return static_cast<int>(Time::Now() - m_startTime);
}

} // namespace pw

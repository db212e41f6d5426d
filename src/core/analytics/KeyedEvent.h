#pragma once

#include "core/analytics/GenericEvent.h"
#include "core/facade/AnalyticsAccess.h"

#include <memory>
#include <string_view>

namespace pw {

/// One listener's hold on a generic event that is open from the start of something to its end. A flush in between
/// sends the first half, and the second then follows as an event of its own.
class KeyedEvent {
public:
    /// The name must outlive this.
    explicit KeyedEvent(std::string_view name) : m_name(name) {}

    std::shared_ptr<GenericEvent> Open();
    std::shared_ptr<GenericEvent> Fetch() const;
    void Send() const;
    bool WasOpened() const { return m_key != AnalyticsAccess::NO_KEY; }
    /// Whole seconds of game time since it was opened.
    int Duration() const;

private:
    std::string_view m_name;
    int m_key = AnalyticsAccess::NO_KEY;
    double m_startTime = 0;
};

} // namespace pw

#pragma once

#include "analytics/providers/BaseProvider.h"
#include "base/Event.h"
#include "core/analytics/BaseSchema.h"

#include <vector>

namespace pw {

/// Keeps every record of the run, for debug views.
class DebugProvider : public BaseProvider {
public:
    PW_EVENT(DebugAnalyticSent, SendDebugAnalyticSent, const JsonTable&);

    const std::vector<JsonTable>& Events() const { return m_eventList; }

private:
    void LogEventInternal(const BaseSchema& schema) override {
        // Handlers get a record of their own, since one that logs an event would move the list.
        if (DebugAnalyticSent.HasHandlers()) {
            SendDebugAnalyticSent(JsonTable(m_eventList.emplace_back(schema.GetDataHastable())));
        } else {
            m_eventList.push_back(schema.GetDataHastable());
        }
    }

    std::vector<JsonTable> m_eventList;
};

} // namespace pw

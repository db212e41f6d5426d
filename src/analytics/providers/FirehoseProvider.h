#pragma once

#include "analytics/providers/AnalyticProviderLocalStorage.h"
#include "analytics/providers/BaseProvider.h"

#include <string>
#include <vector>

namespace pw {

/// Posts events in batches to the event endpoint, through the back-end's queue. Outside the live environment, with no
/// endpoint, and when a post fails, the batch is dropped.
class FirehoseProvider : public BaseProvider {
public:
    FirehoseProvider() { m_localStorage.Initialise(); }

    void FlushSession() override;
    void AppSuspendHasBegun(bool suspend) override { m_suspendHasBegun = suspend; }

private:
    void LogEventInternal(const BaseSchema& schema) override;
    bool IsBatchFull() const;
    void Send(std::vector<JsonTable> batch, const std::string& endpoint);

    AnalyticProviderLocalStorage m_localStorage;
    std::vector<JsonTable> m_eventCache;
    bool m_suspendHasBegun = false;
};

} // namespace pw

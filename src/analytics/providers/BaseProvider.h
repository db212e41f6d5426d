#pragma once

#include "base/Tracked.h"

namespace pw {

class BaseSchema;

/// Somewhere for analytics events to go.
class BaseProvider : public Tracked {
public:
    virtual void StartSession() {}
    virtual void FlushSession() {}
    virtual void AppSuspendHasBegun(bool /*suspend*/) {}
    void LogEvent(const BaseSchema& schema) { LogEventInternal(schema); }

private:
    virtual void LogEventInternal(const BaseSchema& /*schema*/) {}
};

} // namespace pw

#pragma once

#include "backend/Callbacks.h"
#include "backend/requests/BaseOptions.h"

/// Posts analytics events to the back-end itself, and not to the event endpoint.
namespace pw::ServerAnalytics {

struct AnalyticsOptions : BaseOptions {
    void UpdateArgs(JsonTable& args) const override;

    JsonList events;
    bool forceRecordAnalytics = false;
};

void Send(const AnalyticsOptions& options, ErrorCallback error, AnswerCallback success);

} // namespace pw::ServerAnalytics

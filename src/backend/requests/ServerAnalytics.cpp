#include "backend/requests/ServerAnalytics.h"

#include "backend/requests/SendRequest.h"

namespace pw::ServerAnalytics {

void AnalyticsOptions::UpdateArgs(JsonTable& args) const {
    BaseOptions::UpdateArgs(args);
    args.Set("events", events);
    if (forceRecordAnalytics) {
        args.Set("force_record_analytics", true);
    }
}

void Send(const AnalyticsOptions& options, ErrorCallback error, AnswerCallback success) {
    SendRequest({.method = "POST",
                 .endpoint = "analytics_events",
                 .retryRequestFromDisk = true,
                 .ignoreFrozenRequestsFlag = true},
                options, std::move(error), std::move(success));
}

} // namespace pw::ServerAnalytics

/*
 * Gathers event records in memory and posts them as one batch through the server's request queue.
 * LogEventInternal adds a record and flushes when the batch is full, and FlushSession takes the
 * whole cache, checks the environment and endpoint and hands it to Send. Send adds records left in
 * local storage and builds the body. A failed post is only logged and reported to the crash
 * reporter.
 */
#include "analytics/providers/FirehoseProvider.h"

#include "analytics/providers/RecordJson.h"
#include "backend/queue/Request.h"
#include "base/Log.h"
#include "core/Ruzevore.h"
#include "core/analytics/BaseSchema.h"
#include "core/utils/VendorID.h"
#include "platform/Deployment.h"
#include "platform/Platform.h"
#include "platform/services/CrashReporter.h"
#include "settings/GameSettings.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace pw {

namespace {

// The settings' endpoint wins when it is not empty, otherwise the deployment's is used. The result
// can still be empty, in which case FlushSession sends nothing.
std::string EventEndpoint() {
    const auto settings = Ruzevore::GameSettings()->GetGameSettings();
    const bool isSet = settings && settings->firehoseSettings && !settings->firehoseSettings->apiEndPoint.empty();
    return isSet ? settings->firehoseSettings->apiEndPoint : Platform::Get().deployment.analyticsUrl;
}

/// The records follow each other with nothing between them.
std::string BatchBody(std::vector<JsonTable>& batch) {
    const std::string playerKey(AnalyticParameterTypes::GamePlayerID.name);
    std::string body;
    for (JsonTable& record : batch) {
        // An event logged before the player was known has no player ID, so it is filled in at the
        // time of sending. An ID already present is kept.
        if (record[playerKey].Text().empty()) {
            record.Set(playerKey, Ruzevore::Server()->GetPlayerID());
        }
        AppendRecordJson(body, record);
    }
    return body;
}

void ReportFailedPost(const JsonTable& error) {
    constexpr std::string_view NAME = "EventErrorCallback";
    // Stands in the report when the error carries no code.
    constexpr int NO_STATUS = -2;
    Log::Warning("{}", NAME);
    CrashReporter& reporter = Platform::Get().crashReporter;
    reporter.AddLine(
        fmt::format("{} statusCode: {}, vendorID: {}", NAME, error["code"].Or(NO_STATUS), VendorID::Get()));
    reporter.ReportNonFatal(NAME);
}

} // namespace

void FirehoseProvider::LogEventInternal(const BaseSchema& schema) {
    m_eventCache.push_back(schema.GetDataHastable());
    // Once a suspend has begun, records only gather here, however many there are, until
    // FlushSession is called.
    if (!m_suspendHasBegun && IsBatchFull()) {
        FlushSession();
    }
}

bool FirehoseProvider::IsBatchFull() const {
    const auto settings = Ruzevore::GameSettings()->GetGameSettings();
    // Without settings each batch counts as full, so events go out one at a time rather than wait
    // for a limit that is unknown.
    return !settings || !settings->firehoseSettings ||
           std::ssize(m_eventCache) >= settings->firehoseSettings->countToSend;
}

void FirehoseProvider::FlushSession() {
    // The cache is emptied before the checks, so outside the live environment it does not grow
    // without end.
    std::vector<JsonTable> batch = std::exchange(m_eventCache, {});
    if (batch.empty() || !Ruzevore::Server()->GetIsLiveEnvironment()) {
        return;
    }
    if (const std::string endpoint = EventEndpoint(); !endpoint.empty()) {
        Send(std::move(batch), endpoint);
    }
}

void FirehoseProvider::Send(std::vector<JsonTable> batch, const std::string& endpoint) {
    // Reading with clear set empties the store, so its records join this batch alone. They are
    // fetched only here, so a flush that ends early leaves them stored.
    std::ranges::move(m_localStorage.GetAllEvents(true), std::back_inserter(batch));
    Request request{.method = "POST",
                    .urlOverride = endpoint,
                    .forceDoRequest = true,
                    .retryRequestFromDisk = true,
                    .ignoreFrozenRequestsFlag = true};
    request.requestData.argsString = BatchBody(batch);
    Ruzevore::Server()->AddRequest(request, "", &ReportFailedPost, {});
}

} // namespace pw

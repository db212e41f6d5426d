#include "backend/Server.h"
#include "backend/cache/AnswerResources.h"
#include "backend/http/HttpRequest.h"
#include "backend/queue/Envelope.h"
#include "backend/queue/RequestQueue.h"
#include "backend/queue/StatusCodes.h"
#include "base/Log.h"
#include "core/scene/CoroutineHelper.h"
#include "core/utils/WaitForThreadedTask.h"
#include "serverobjects/MappingError.h"

namespace pw {
namespace {

/// Only the key counts, whatever its value.
bool ShouldFreezeRequests(const Json& extraData) {
    return extraData.Table().Contains("freeze_requests");
}

void EndOverrideRequest(int status, QueueItem& item) {
    if (StatusCodes::CheckStatusCodeSuccess(status)) {
        item.Finish(nullptr);
    } else {
        item.Fail({{"code", status}});
    }
}

} // namespace

Routine RequestQueue::ProcessResponseRecieved(std::shared_ptr<const HTTP::Request> call, Item item) {
    const HTTP::Response& response = call->GetResponse();
    if (!IsVeskarRequest(item->request)) {
        EndOverrideRequest(response.Status(), *item);
    } else if (m_queuePaused) {
        RetryQueueItem(*item, true);
    } else if (!CheckServerKnownErrors(response, *item)) {
        const auto envelope = std::make_shared<Envelope>();
        co_await WaitForThreadedTask([envelope, response] {
            *envelope = Envelope::Open(response.Text(), response.Status(), response.Message());
        });
        Deliver(*envelope, response.Status(), *item);
    }
}

/// An item that is neither retried nor ended here stays in progress, so that it is not sent again in this run.
bool RequestQueue::CheckServerKnownErrors(const HTTP::Response& response, QueueItem& item) {
    using namespace StatusCodes;
    switch (response.Status()) {
    case NOTHING: break;
    case PROCESSING: CoroutineHelper::Run(ProcessProcessing()); break;
    case LIVE_REDIRECT_ERROR: m_server.ProcessRedirect(); break;
    case MAINTENANCE_ERROR:
    case SOFT_SERVER_MAINTENANCE: ProcessServerMaintenance(); break;
    case LOCKED: ProcessUserLocked(); return true;
    case VERSION_ERROR: ProcessUpdateAvailable(); return true;
    default: return false;
    }
    RetryQueueItem(item, true);
    return true;
}

Routine RequestQueue::ProcessProcessing() {
    m_queuePaused = true;
    co_await RealSeconds(PROCESSING_PAUSE_TIME);
    m_queuePaused = false;
}

void RequestQueue::ProcessUpdateAvailable() {
    m_queuePaused = true;
    m_server.ShowForceUpgradePopUp();
}

void RequestQueue::RetryQueueItem(QueueItem& item, bool force) {
    if (force || item.numRetries < MAX_RETRIES || item.dependantObject) {
        item.status = QueueStatus::REPEAT;
        ++item.numRetries;
    } else {
        item.Fail({{"code", StatusCodes::NETWORK_LOSS}, {"status", "Max retries exceeded"}});
    }
}

void RequestQueue::Deliver(const Envelope& envelope, int httpStatus, QueueItem& item) {
    if (envelope.time) {
        m_server.SetServerTime(*envelope.time);
    }
    if (envelope.error) {
        item.Fail(*envelope.error);
        return;
    }
    item.status = QueueStatus::FINISHED;
    m_server.GetAuthPlayer().freezeRequests = ShouldFreezeRequests(envelope.resources["extra_data"]);
    if (IsFrozenOut(item.request)) {
        return;
    }
    try {
        if (item.request.isExpectedAnswer && !item.request.isExpectedAnswer(AnswerResources(envelope.resources))) {
            Log::Warning("the answer to \"{}\" is not of the shape that was asked for, and is not kept",
                         item.request.endpoint);
            item.Fail({{"code", httpStatus}, {"status", "The answer is not of the shape that was asked for"}});
            return;
        }
        item.Finish(m_server.GetServerCache().CreateObjectHandler(envelope.resources, item).get());
    } catch (const MappingError& fault) {
        Log::Warning("the answer to \"{}\" holds a malformed document: {}", item.request.endpoint, fault.what());
        item.Fail({{"code", httpStatus}, {"status", fault.what()}});
    }
}

} // namespace pw

#include "backend/queue/RequestQueue.h"

#include "backend/Server.h"
#include "backend/http/HttpRequest.h"
#include "backend/queue/AuthPayload.h"
#include "backend/queue/StatusCodes.h"
#include "base/Lists.h"
#include "base/Log.h"
#include "base/encoding/Url.h"
#include "base/json/JsonCodec.h"
#include "core/scene/CoroutineHelper.h"
#include "core/utils/Crypto.h"
#include "platform/Platform.h"
#include "platform/Reachability.h"

#include <algorithm>

namespace pw {
namespace {

std::string CreateQueueKey(const std::string& url, const RequestData& data) {
    const std::optional<std::string> message = data.argsString.empty() ? JSON::JsonEncode(data.args) : data.argsString;
    return message ? Crypto::GetHMAC(url, *message) : "";
}

std::string MethodOf(const Request& request) {
    return request.doHeadRequest ? "HEAD" : request.method;
}

std::shared_ptr<HTTP::Request> CreateRawCall(const QueueItem& item) {
    const Request& request = item.request;
    if (request.method == "GET" || request.requestData.argsString.empty()) {
        return std::make_shared<HTTP::Request>(MethodOf(request), item.uri);
    }
    return std::make_shared<HTTP::Request>(MethodOf(request), item.uri, request.requestData.argsString);
}

} // namespace

void RequestQueue::Start() {
    CoroutineHelper::Run(Tick());
}

Routine RequestQueue::Tick() {
    while (true) {
        co_await RealSeconds(QUEUE_REFRESH_TIME);
        CheckQueue();
    }
}

void RequestQueue::Add(const Item& item) {
    const Request& request = item->request;
    item->uri =
        IsVeskarRequest(request) ? AuthPayload::CreateAuthURLPrefix(m_server.BaseURI(), request) : request.urlOverride;
    item->cacheKey = CreateQueueKey(item->uri, request.requestData);

    const bool maySend = request.forceDoRequest || !m_server.GetAuthPlayer().authPlayerId.empty();
    if (AnswerFromCache(*item) || !maySend || IsFrozenOut(request)) {
        return;
    }
    const auto twin = std::ranges::find(m_items, item->cacheKey, &QueueItem::cacheKey);
    if (twin == m_items.end()) {
        m_items.push_back(item);
    } else if ((*twin)->IsActive()) {
        (*twin)->callbacks.push_back(item->callbacks.front());
    } else {
        *twin = item;
    }
}

/// True when the cached answer is fresh, and so the last word.
bool RequestQueue::AnswerFromCache(QueueItem& item) {
    const std::shared_ptr<ResponseObjectHandler> answer = m_server.GetServerCache().GetCachedObjectHandler(item);
    if (!answer) {
        return false;
    }
    const std::int64_t madeAt = item.request.cachedTimestamp = answer->GetCreationTime();
    answer->SetWriteToDisk(item.request.cacheToDisk);

    const std::int64_t now = m_server.GetServerAdjustedEpochTimeMills();
    const bool isFresh = IsFrozenOut(item.request) || (madeAt <= now && madeAt > now - item.cacheTimeout);
    if (isFresh) {
        item.Finish(answer.get());
    } else {
        item.OfferStale(*answer);
    }
    return isFresh;
}

bool RequestQueue::IsFrozenOut(const Request& request) const {
    return m_server.GetRequestsFrozen() && !request.ignoreFrozenRequestsFlag;
}

bool RequestQueue::HasAddress(const Request& request) const {
    return !IsVeskarRequest(request) || !m_server.BaseURI().empty();
}

void RequestQueue::CheckQueue() {
    if (m_queuePaused || m_items.empty() || !Platform::Get().reachability.IsReachable()) {
        return;
    }
    // By index, because a request that cannot be sent calls back, and that may queue another.
    for (std::size_t index = 0, count = m_items.size(); index < std::min(count, m_items.size()); ++index) {
        if (const Item item = m_items[index]; item->IsSendable() && HasAddress(item->request)) {
            SendOrFail(item);
        }
    }
    if (!Lists::Contains(m_items, QueueStatus::IN_PROGRESS, &QueueItem::status)) {
        std::erase_if(m_items, [](const Item& item) { return !item->IsActive(); });
    }
}

/// A fault in one send ends that request alone: the walk, and the ticker behind it, go on with the others.
void RequestQueue::SendOrFail(const Item& item) {
    try {
        AuthRequest(item);
    } catch (const std::exception& fault) {
        Log::Error("in sending the request \"{}\": {}", item->request.endpoint, fault.what());
        item->timeoutCoroutine.Stop();
        item->Fail({{"code", StatusCodes::NO_CODE_RETURNED}, {"status", fault.what()}});
    }
}

void RequestQueue::AuthRequest(const Item& item) {
    const std::shared_ptr<HTTP::Request> call =
        IsVeskarRequest(item->request) ? CreateSignedCall(*item) : CreateRawCall(*item);
    if (!call) {
        item->Fail({{"code", StatusCodes::NO_CODE_RETURNED}, {"status", "The request cannot be written as JSON"}});
        return;
    }
    item->status = QueueStatus::IN_PROGRESS;
    item->call = call;
    if (item->responseTimeout > 0) {
        item->timeoutCoroutine = CoroutineHelper::Run(TimeOut(item));
    }
    call->Send({this, [this, item](const HTTP::Request& done) {
                    item->timeoutCoroutine.Stop();
                    NoteDelivery(done.GetResponse(), *item);
                    // A request that has timed out has had its ending: its callers hear nothing more.
                    if (item->status == QueueStatus::IN_PROGRESS) {
                        CoroutineHelper::Run(ProcessResponseRecieved(done.shared_from_this(), item));
                    }
                }});
}

/// The URL and the payload are made afresh for each send, since the environment and the player may have changed.
std::shared_ptr<HTTP::Request> RequestQueue::CreateSignedCall(QueueItem& item) const {
    Request& request = item.request;
    const AuthDetails& auth = m_server.GetAuthPlayer();
    item.uri = AuthPayload::CreateAuthURLPrefix(m_server.BaseURI(), request);
    const std::optional<JsonTable> payload = AuthPayload::CreateAuthPayload(request, item.uri, auth);
    if (!payload || !JSON::JsonEncode(request.unAuthPayload)) {
        return nullptr;
    }
    if (request.method == "GET") {
        item.uri += '?' + AuthPayload::SerializePayload(*payload);
        return CreateRawCall(item);
    }
    if (!auth.authPlayerId.empty()) {
        item.uri += "?auth_player_id=" + Url::Escape(auth.authPlayerId);
    }
    const bool hasRawBody = !request.requestData.argsString.empty();
    return hasRawBody ? CreateRawCall(item) : std::make_shared<HTTP::Request>(MethodOf(request), item.uri, *payload);
}

Routine RequestQueue::TimeOut(Item item) {
    co_await RealSeconds(item->responseTimeout);
    item->Fail({{"code", StatusCodes::REQUEST_TIMEOUT}, {"status", "Max specified timeout reached"}},
               QueueStatus::TIMEOUT);
}

void RequestQueue::NoteDelivery(const HTTP::Response& response, QueueItem& item) {
    if (StatusCodes::CheckStatusCodeSuccess(response.Status())) {
        m_hasDeliveredRetries |= std::exchange(item.request.retryRequestFromDisk, false);
    }
}

/// Answers that have arrived but not yet been seen to are counted too, since a quit does not wait for them.
bool RequestQueue::TakeDeliveredRetries() {
    for (const Item& item : m_items) {
        if (const auto call = item->call.lock(); call && call->GetResponse().IsDone()) {
            NoteDelivery(call->GetResponse(), *item);
        }
    }
    return std::exchange(m_hasDeliveredRetries, false);
}

} // namespace pw

#pragma once

#include "backend/Callbacks.h"
#include "backend/queue/Request.h"
#include "engine/routines/Routine.h"

#include <memory>

namespace pw {

class ServerObjectBase;
namespace HTTP {
class Request;
}

enum class QueueStatus { NEW_REQUEST, IN_PROGRESS, CANCELED, TIMEOUT, ERROR, REPEAT, FINISHED, REFRESH };

/// One caller's interest in a queued request.
struct QueueCallbacks {
    AnswerCallback finished;
    ErrorCallback error;
    /// Gets a stale cached answer, ahead of the network's.
    AnswerCallback cache;
    std::string group;
};

/// A request in the queue, with everyone who waits for it.
class QueueItem {
public:
    bool IsSendable() const;
    /// An identical request joins an active item and is not sent itself.
    bool IsActive() const { return IsSendable() || status == QueueStatus::IN_PROGRESS; }

    /// These call each caller in the order of queueing. One that throws is logged, and does not keep the rest waiting.
    void Finish(const ResponseObjectHandler* answer);
    void OfferStale(const ResponseObjectHandler& answer) const;
    void Fail(const JsonTable& error, QueueStatus ending = QueueStatus::ERROR);

    std::int64_t creationTimeStamp = 0;
    QueueStatus status = QueueStatus::NEW_REQUEST;
    std::string uri;
    Request request;
    /// Its cached copy is dropped when the answer succeeds.
    std::shared_ptr<ServerObjectBase> dependantObject;
    float responseTimeout = -1;    // seconds; only above 0 is there one
    std::int64_t cacheTimeout = 0; // milliseconds
    std::string cacheKey;
    int numRetries = 0;
    std::vector<QueueCallbacks> callbacks;
    RoutineHandle timeoutCoroutine;
    /// The latest send, for as long as it is under way or being looked at.
    std::weak_ptr<const HTTP::Request> call;
};

} // namespace pw

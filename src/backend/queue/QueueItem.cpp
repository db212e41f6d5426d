/*
 * Tells everyone who waits for a queued request how it went, and sets the item's final status.
 */
#include "backend/queue/QueueItem.h"

#include "base/Log.h"

namespace pw {
namespace {

/// The callers are copied, because a callback may queue the same request again.
template <class Member, class Argument>
void CallEach(const QueueItem& item, Member callback, const Argument& argument) {
    for (const QueueCallbacks& caller : std::vector(item.callbacks)) {
        try {
            (caller.*callback)(argument);
        } catch (const std::exception& fault) {
            Log::Error("in a callback of the request \"{}\": {}", item.request.endpoint, fault.what());
        }
    }
}

} // namespace

// An item in progress is left out, so it is not sent twice.
bool QueueItem::IsSendable() const {
    return status == QueueStatus::NEW_REQUEST || status == QueueStatus::REPEAT || status == QueueStatus::REFRESH;
}

void QueueItem::Finish(const ResponseObjectHandler* answer) {
    // The status changes before the callbacks run, so an identical request queued by one of them
    // does not join this finished item.
    status = QueueStatus::FINISHED;
    CallEach(*this, &QueueCallbacks::finished, answer);
}

// The status stays as it is, because the network's answer is still to come.
void QueueItem::OfferStale(const ResponseObjectHandler& answer) const {
    CallEach(*this, &QueueCallbacks::cache, &answer);
}

void QueueItem::Fail(const JsonTable& error, QueueStatus ending) {
    status = ending;
    CallEach(*this, &QueueCallbacks::error, error);
}

} // namespace pw

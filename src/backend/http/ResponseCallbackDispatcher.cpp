/*
 * Hands completed requests back to their callers, from a queue that Enqueue fills and OnUpdate
 * drains.
 */
#include "backend/http/ResponseCallbackDispatcher.h"

#include "backend/http/HttpRequest.h"
#include "base/Statics.h"
#include "core/scene/PersistentObject.h"

namespace pw::HTTP {

ResponseCallbackDispatcher& ResponseCallbackDispatcher::Singleton() {
    static Static<Ref<ResponseCallbackDispatcher>> s_singleton;
    if (!*s_singleton) {
        *s_singleton = CreatePersistent<ResponseCallbackDispatcher>("HTTPResponseCallbackDispatcher");
    }
    return **s_singleton;
}

void ResponseCallbackDispatcher::OnUpdate() {
    while (!m_requests.empty()) {
        // The request leaves the queue before its callback runs, and this pointer keeps it alive
        // meanwhile. Whatever the callback enqueues is handled in the same loop.
        const std::shared_ptr<Request> request = std::move(m_requests.front());
        m_requests.pop_front();
        request->m_completedCallback.CallOnce(*request);
    }
}

} // namespace pw::HTTP

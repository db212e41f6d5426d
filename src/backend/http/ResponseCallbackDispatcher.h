#pragma once

#include "engine/scene/Component.h"

#include <deque>

namespace pw::HTTP {

class Request;

/// Calls back for the requests that have completed, once a frame and in the order of their completion.
class ResponseCallbackDispatcher : public Component {
public:
    static ResponseCallbackDispatcher& Singleton();

    void Enqueue(std::shared_ptr<Request> request) { m_requests.push_back(std::move(request)); }

private:
    void OnUpdate() override;

    std::deque<std::shared_ptr<Request>> m_requests;
};

} // namespace pw::HTTP

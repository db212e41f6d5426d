/*
 * Keeps one exchange for each call under way and hands its transfer to the network thread. Send
 * returns a call that only Poll fills in, so it changes on the thread that polls. Once a call is
 * done Poll drops the exchange, and the caller's pointer keeps the answer alive.
 */
#include "desktop/network/CurlClient.h"

#include "desktop/network/CurlWorker.h"

namespace pw {

CurlClient::CurlClient(HttpSettings settings) : m_settings(std::move(settings)) {}

// The worker is declared last and so goes first, which ends its thread before the transfers it
// points to are freed.
CurlClient::~CurlClient() = default;

std::shared_ptr<const HttpCall> CurlClient::Send(HttpCall::Request request) {
    if (!m_worker) {
        // Comes before the first transfer, as creating the worker initialises libcurl.
        m_worker = std::make_unique<CurlWorker>();
    }
    auto transfer = std::make_unique<CurlTransfer>(request, m_settings);
    const Exchange& exchange =
        m_exchanges.emplace_back(std::make_shared<HttpCall>(std::move(request)), std::move(transfer));
    m_worker->Start(*exchange.transfer);
    return exchange.call;
}

void CurlClient::Abort(const HttpCall& call) {
    for (const Exchange& exchange : m_exchanges) {
        if (exchange.call.get() == &call) {
            exchange.transfer->Abort();
            m_worker->Wake();
        }
    }
}

void CurlClient::Poll() {
    for (const auto& [call, transfer] : m_exchanges) {
        call->progress = transfer->Progress();
        if (transfer->IsFinished()) {
            transfer->MoveAnswerTo(*call);
        }
    }
    std::erase_if(m_exchanges, [](const Exchange& exchange) { return exchange.call->isDone; });
}

void CurlClient::WaitUntilIdle(std::chrono::milliseconds patience) {
    if (!m_exchanges.empty()) {
        m_worker->WaitUntilIdle(patience);
    }
}

} // namespace pw

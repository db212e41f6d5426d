#pragma once

#include "desktop/network/HttpSettings.h"
#include "platform/HttpClient.h"

namespace pw {

class CurlTransfer;
class CurlWorker;

/// HTTP by libcurl. Its thread starts with the first call.
class CurlClient final : public HttpClient {
public:
    explicit CurlClient(HttpSettings settings);
    ~CurlClient() override;

    std::shared_ptr<const HttpCall> Send(HttpCall::Request request) override;
    void Abort(const HttpCall& call) override;
    void Poll() override;

    /// Blocks until the next Poll has every answer to hand over, or for that long at most.
    void WaitUntilIdle(std::chrono::milliseconds patience);

private:
    struct Exchange {
        std::shared_ptr<HttpCall> call;
        std::unique_ptr<CurlTransfer> transfer;
    };

    HttpSettings m_settings;
    std::vector<Exchange> m_exchanges;
    std::unique_ptr<CurlWorker> m_worker;
};

} // namespace pw

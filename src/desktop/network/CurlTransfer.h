#pragma once

#include "desktop/network/HttpSettings.h"
#include "platform/HttpClient.h"

#include <atomic>

#include <curl/curl.h>

namespace pw {

/// One call as libcurl sees it. The network thread has it from the start until Finish; the main thread before and
/// after.
class CurlTransfer {
public:
    CurlTransfer(const HttpCall::Request& request, const HttpSettings& settings);
    ~CurlTransfer();
    CurlTransfer(const CurlTransfer&) = delete;
    CurlTransfer& operator=(const CurlTransfer&) = delete;

    CURL* Handle() const { return m_handle; }
    void Finish(CURLcode result);
    void MoveAnswerTo(HttpCall& call);

    /// Either thread may call these at any time.
    void Abort() { m_isAborted = true; }
    bool IsAborted() const { return m_isAborted; }
    bool IsFinished() const { return m_isFinished; }
    float Progress() const { return m_progress; }

private:
    void SetRequest(const HttpCall::Request& request);
    void SetLimits(const HttpSettings& settings);
    static std::size_t Receive(char* bytes, std::size_t size, std::size_t count, void* self);

    CURL* m_handle;
    curl_slist* m_headers = nullptr;
    std::size_t m_maxAnswerSize;
    std::string m_body;
    CURLcode m_result = CURLE_OK;
    long m_status = 0;
    std::atomic<float> m_progress = 0;
    std::atomic<bool> m_isAborted = false;
    std::atomic<bool> m_isFinished = false;
};

} // namespace pw

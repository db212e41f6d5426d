#pragma once

#include "base/Callback.h"
#include "engine/routines/Routine.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace pw {

class JsonTable;
struct HttpCall;

namespace HTTP {

/// What came of a request. Once that is complete it never changes, so any thread may read a copy.
struct Response {
    const std::string& Text() const;
    /// The transport's error, or "OK".
    std::string Message() const;
    /// 0 when no answer has arrived.
    int Status() const;
    /// Once the exchange has ended, whatever came of it.
    bool IsDone() const;

    std::shared_ptr<const HttpCall> call;
};

/// One HTTP call, whose completion is announced on the main thread. It is always held by a shared_ptr.
class Request : public std::enable_shared_from_this<Request> {
public:
    Request(std::string method, std::string uri);
    /// These two send JSON.
    Request(std::string method, std::string uri, std::string body);
    Request(std::string method, std::string uri, const JsonTable& body);

    /// Names are trimmed and lower-cased, and values are trimmed.
    void AddHeader(std::string_view name, std::string_view value);
    void SetHeader(std::string_view name, std::string_view value);
    /// The first value, or an empty text.
    std::string GetHeader(std::string_view name) const;
    std::vector<std::string> GetHeaders(std::string_view name) const;
    /// Every value, as "name: value".
    std::vector<std::string> GetHeaders() const;

    void Send(Callback<const Request&> completed);
    /// Only once it has been sent.
    const Response& GetResponse() const { return m_response; }

private:
    friend class ResponseCallbackDispatcher;

    static Routine AwaitCompletion(std::shared_ptr<Request> request);

    std::string m_method;
    std::string m_uri;
    std::string m_bodyRaw;
    std::map<std::string, std::vector<std::string>> m_headers;
    Response m_response;
    Callback<const Request&> m_completedCallback;
};

} // namespace HTTP
} // namespace pw

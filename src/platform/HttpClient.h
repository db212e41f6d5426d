#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace pw {

/// One HTTP exchange: what is asked, and what has come of it so far. It changes only inside `Platform::Poll`.
struct HttpCall {
    struct Request {
        std::string url;
        std::string method = "GET";
        std::vector<std::pair<std::string, std::string>> headers;
        std::string body;
    };

    Request request;

    bool isDone = false;
    /// How much of the answer has arrived, from 0 to 1.
    float progress = 0;
    /// 0, with an empty body, unless a whole answer arrived.
    int status = 0;
    std::string body;
    /// Empty unless the exchange failed or the status is 400 or more.
    std::string error;
};

/// Speaks http and https in the background, always verifies certificates, and follows a redirect only to https.
class HttpClient {
public:
    virtual ~HttpClient() = default;

    /// Returns at once. A routine waits with `co_await Until([call] { return call->isDone; })`.
    virtual std::shared_ptr<const HttpCall> Send(HttpCall::Request request) = 0;
    /// The call ends with an error, unless it has ended already.
    virtual void Abort(const HttpCall& call) = 0;
    virtual void Poll() = 0;
};

} // namespace pw

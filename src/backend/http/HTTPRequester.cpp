/*
 * Sends a JSON post with an empty body and announces its outcome as an event, for the newest post
 * alone.
 */
#include "backend/http/HTTPRequester.h"

#include "backend/http/HttpRequest.h"
#include "base/Log.h"

namespace pw {
namespace {

Static<std::shared_ptr<HTTP::Request>> s_activePost;

void AnnounceAnswer(const HTTP::Response& response, const ServerData& prototype) {
    // Status 0 is the only case treated as an error. An answer such as 404 still has its text
    // parsed.
    if (response.Status() == 0) {
        Log::Info("Error While Sending: {}", response.Message());
        HTTPRequester::SendHTTPErrorReceived(response.Message());
    } else {
        HTTPRequester::SendHTTPResponseReceived(HTTPRequester::ParseData(response.Text(), prototype));
    }
}

} // namespace

void HTTPRequester::PostRequest(const std::string& url, const Record& prototype) {
    *s_activePost = std::make_shared<HTTP::Request>("POST", url, std::string());
    (*s_activePost)->Send([prototype](const HTTP::Request& done) {
        // A replaced post still completes, but is no longer the active one, so its answer is
        // ignored.
        if (&done == s_activePost->get()) {
            AnnounceAnswer(done.GetResponse(), *prototype);
        }
    });
}

} // namespace pw

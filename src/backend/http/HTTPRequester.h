#pragma once

#include "backend/http/ServerData.h"
#include "base/Event.h"

#include <string>

namespace pw {

/// Posts to a URL outside the back-end's queue, and reads a record from the answer. A new post replaces the last.
class HTTPRequester {
public:
    using Record = std::shared_ptr<ServerData>;

    PW_EVENT(HTTPResponseReceived, SendHTTPResponseReceived, const Record&);
    PW_EVENT(HTTPErrorReceived, SendHTTPErrorReceived, const std::string&);

    static void GetData(const std::string& url, const Record& prototype) { PostRequest(url, prototype); }
    static void HTTPRequest(const std::string& url, const Record& prototype) { PostRequest(url, prototype); }
    static void PostRequest(const std::string& url, const Record& prototype);
    static Record ParseData(std::string_view text, const ServerData& prototype) {
        return prototype.CreateFromJSON(text);
    }
};

} // namespace pw

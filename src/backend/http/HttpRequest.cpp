/*
 * Builds an HTTP request, sends it through the platform's client and waits for the end in a
 * coroutine. The finished request is then queued with ResponseCallbackDispatcher instead of being
 * answered on the spot. Response only reads from the call that Send has stored.
 */
#include "backend/http/HttpRequest.h"

#include "backend/http/ResponseCallbackDispatcher.h"
#include "base/json/JsonCodec.h"
#include "base/text/Strings.h"
#include "core/scene/CoroutineHelper.h"
#include "platform/HttpClient.h"
#include "platform/Platform.h"

namespace pw::HTTP {
namespace {

// Makes names comparable: " Content-Type" and "content-type" share one entry.
std::string HeaderKey(std::string_view name) {
    return Strings::ToLower(Strings::Trim(name));
}

} // namespace

const std::string& Response::Text() const {
    return call->body;
}

std::string Response::Message() const {
    return call->error.empty() ? "OK" : call->error;
}

int Response::Status() const {
    return call->status;
}

// Can be asked before Send, when there is no call yet. The other getters need one.
bool Response::IsDone() const {
    return call && call->isDone;
}

Request::Request(std::string method, std::string uri) : m_method(std::move(method)), m_uri(std::move(uri)) {}

// The content type is set even if the body is empty.
Request::Request(std::string method, std::string uri, std::string body) : Request(std::move(method), std::move(uri)) {
    m_bodyRaw = std::move(body);
    AddHeader("Content-Type", "application/json");
}

// A table that cannot be encoded is sent as an empty body.
Request::Request(std::string method, std::string uri, const JsonTable& body)
    : Request(std::move(method), std::move(uri), JSON::JsonEncode(body).value_or("")) {}

void Request::AddHeader(std::string_view name, std::string_view value) {
    m_headers[HeaderKey(name)].emplace_back(Strings::Trim(value));
}

// Drops all earlier values of the header, whereas AddHeader puts another one beside them.
void Request::SetHeader(std::string_view name, std::string_view value) {
    m_headers.erase(HeaderKey(name));
    AddHeader(name, value);
}

std::string Request::GetHeader(std::string_view name) const {
    const std::vector<std::string> values = GetHeaders(name);
    return values.empty() ? "" : values.front();
}

std::vector<std::string> Request::GetHeaders(std::string_view name) const {
    const auto header = m_headers.find(HeaderKey(name));
    return header == m_headers.end() ? std::vector<std::string>() : header->second;
}

// A header with two values gives two lines, each with the name in lower case.
std::vector<std::string> Request::GetHeaders() const {
    std::vector<std::string> lines;
    for (const auto& [name, values] : m_headers) {
        for (const std::string& value : values) {
            lines.push_back(fmt::format("{}: {}", name, value));
        }
    }
    return lines;
}

void Request::Send(Callback<const Request&> completed) {
    m_completedCallback = std::move(completed);
    HttpCall::Request outgoing{.url = m_uri, .method = m_method, .body = m_bodyRaw};
    for (const auto& [name, values] : m_headers) {
        for (const std::string& value : values) {
            outgoing.headers.emplace_back(name, value);
        }
    }
    m_response.call = Platform::Get().http.Send(std::move(outgoing));
    // Needs the request to be owned by a shared_ptr, or shared_from_this throws.
    CoroutineHelper::Run(AwaitCompletion(shared_from_this()));
}

// Takes the pointer by value, so the coroutine keeps the request alive until it is queued, even if
// the sender has let go of it.
Routine Request::AwaitCompletion(std::shared_ptr<Request> request) {
    co_await Until([call = request->m_response.call] { return call->isDone; });
    ResponseCallbackDispatcher::Singleton().Enqueue(request);
}

} // namespace pw::HTTP

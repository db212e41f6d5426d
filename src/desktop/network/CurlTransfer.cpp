/*
 * Sets up one libcurl handle from a request and the settings, collects the body as it arrives, and
 * turns the outcome into an HttpCall. All options are set in the constructor, before the transfer
 * starts. Receive and Finish then run on the network thread, and the finished flag tells the other
 * thread that MoveAnswerTo may read the result.
 */
#include "desktop/network/CurlTransfer.h"

#include <cstdlib>

namespace pw {
namespace {

constexpr long MAX_REDIRECTS = 5;
constexpr long SLOWEST_BYTES_PER_SECOND = 64;
constexpr long FIRST_ERROR_STATUS = 400;

/// A proxy would take "localhost" to mean itself.
std::string HostsWithoutProxy() {
    const char* listed = std::getenv("no_proxy") ? std::getenv("no_proxy") : std::getenv("NO_PROXY");
    const std::string hosts = listed ? listed : "";
    // The option set from this replaces what libcurl would read from the environment, so the
    // listed hosts are kept behind the local ones. A lone * has to stay alone to count as a
    // wildcard.
    return hosts == "*" ? hosts : "localhost,127.0.0.1,::1," + hosts;
}

} // namespace

CurlTransfer::CurlTransfer(const HttpCall::Request& request, const HttpSettings& settings)
    : m_handle(curl_easy_init()), m_maxAnswerSize(settings.maxAnswerSize) {
    if (!m_handle) {
        throw std::bad_alloc();
    }
    SetRequest(request);
    SetLimits(settings);
    curl_easy_setopt(m_handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(m_handle, CURLOPT_NOPROXY, HostsWithoutProxy().c_str());
    curl_easy_setopt(m_handle, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(m_handle, CURLOPT_WRITEFUNCTION, &CurlTransfer::Receive);
    curl_easy_setopt(m_handle, CURLOPT_WRITEDATA, this);
}

CurlTransfer::~CurlTransfer() {
    // The handle refers to the header list without copying it, so the list is freed second.
    curl_easy_cleanup(m_handle);
    curl_slist_free_all(m_headers);
}

void CurlTransfer::SetRequest(const HttpCall::Request& request) {
    curl_easy_setopt(m_handle, CURLOPT_URL, request.url.c_str());
    if (request.method == "HEAD") {
        curl_easy_setopt(m_handle, CURLOPT_NOBODY, 1L);
    } else if (request.method != "GET") {
        // The size goes first, because COPYPOSTFIELDS copies that many bytes at once. This way a
        // body may also contain zero bytes.
        curl_easy_setopt(m_handle, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
        curl_easy_setopt(m_handle, CURLOPT_COPYPOSTFIELDS, request.body.c_str());
        curl_easy_setopt(m_handle, CURLOPT_CUSTOMREQUEST, request.method == "POST" ? nullptr : request.method.c_str());
    }
    // Takes out the Expect header, with which libcurl could wait for the server's go-ahead before
    // it sends a larger body.
    m_headers = curl_slist_append(m_headers, "Expect:");
    for (const auto& [name, value] : request.headers) {
        m_headers = curl_slist_append(m_headers, std::string(name).append(": ").append(value).c_str());
    }
    curl_easy_setopt(m_handle, CURLOPT_HTTPHEADER, m_headers);
}

void CurlTransfer::SetLimits(const HttpSettings& settings) {
    curl_easy_setopt(m_handle, CURLOPT_PROTOCOLS_STR, "http,https");
    // A 307 or 308 sends the body on as it is, and a GET of the back-end carries its signed payload in the query: a
    // redirect that left TLS would hand both to anyone on the way.
    curl_easy_setopt(m_handle, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    curl_easy_setopt(m_handle, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(m_handle, CURLOPT_MAXREDIRS, MAX_REDIRECTS);
    if (!settings.caFile.empty()) {
        curl_easy_setopt(m_handle, CURLOPT_CAINFO, settings.caFile.c_str());
        curl_easy_setopt(m_handle, CURLOPT_CAPATH, nullptr);
    }
    curl_easy_setopt(m_handle, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(settings.maxAnswerSize));
    curl_easy_setopt(m_handle, CURLOPT_CONNECTTIMEOUT_MS, settings.connectTimeout.count());
    curl_easy_setopt(m_handle, CURLOPT_TIMEOUT_MS, settings.totalTimeout.count());
    curl_easy_setopt(m_handle, CURLOPT_LOW_SPEED_LIMIT, SLOWEST_BYTES_PER_SECOND);
    curl_easy_setopt(m_handle, CURLOPT_LOW_SPEED_TIME, settings.stallTimeout.count());
}

std::size_t CurlTransfer::Receive(char* bytes, std::size_t size, std::size_t count, void* self) {
    CurlTransfer& transfer = *static_cast<CurlTransfer*>(self);
    // Counted here as well, because a server need not announce the length. A body of exactly the
    // limit still passes.
    if (transfer.m_body.size() + size * count > transfer.m_maxAnswerSize) {
        return CURL_WRITEFUNC_ERROR;
    }
    transfer.m_body.append(bytes, size * count);
    curl_off_t expected = 0;
    curl_easy_getinfo(transfer.m_handle, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &expected);
    // An unknown length is given as -1 and leaves the progress at 0. With 256 KiB of 1 MiB
    // received it is 0.25.
    if (expected > 0) {
        transfer.m_progress = std::min(1.0f, static_cast<float>(transfer.m_body.size()) / static_cast<float>(expected));
    }
    return size * count;
}

void CurlTransfer::Finish(CURLcode result) {
    // Receive fails only for a body over the limit, so a write error is given that meaning.
    m_result = result == CURLE_WRITE_ERROR ? CURLE_FILESIZE_EXCEEDED : result;
    curl_easy_getinfo(m_handle, CURLINFO_RESPONSE_CODE, &m_status);
    // Set last, since a reader that sees this flag goes on to read the result, the status and the
    // body without a lock.
    m_isFinished = true;
}

void CurlTransfer::MoveAnswerTo(HttpCall& call) {
    call.isDone = true;
    call.progress = 1;
    if (m_result != CURLE_OK) {
        call.error = curl_easy_strerror(m_result);
        return;
    }
    call.status = static_cast<int>(m_status);
    call.body = std::move(m_body);
    // An error status keeps its body: a 404 gives status 404, the body and the error "HTTP 404".
    if (m_status >= FIRST_ERROR_STATUS) {
        call.error = "HTTP " + std::to_string(m_status);
    }
}

} // namespace pw

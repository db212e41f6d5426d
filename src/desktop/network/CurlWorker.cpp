/*
 * Runs the transfers on one thread through a libcurl multi handle. Start queues a transfer under
 * the lock, and the thread admits it, drives it, and finishes it when it ends or is aborted. While
 * the thread runs, others use the multi handle only to wake it.
 */
#include "desktop/network/CurlWorker.h"

#include <algorithm>
#include <utility>

namespace pw {
namespace {

constexpr int LONGEST_SLEEP_MS = 60'000;

CURLM* NewMultiHandle() {
    [[maybe_unused]] static const CURLcode s_initialised = curl_global_init(CURL_GLOBAL_DEFAULT);
    return curl_multi_init();
}

} // namespace

CurlWorker::CurlWorker() : m_multi(NewMultiHandle()), m_thread([this](const std::stop_token& stop) { Run(stop); }) {}

CurlWorker::~CurlWorker() {
    m_thread.request_stop();
    // Without this the thread could sleep on for up to a minute before it saw the stop request.
    Wake();
    m_thread.join();
    for (const CurlTransfer* transfer : m_running) {
        curl_multi_remove_handle(m_multi, transfer->Handle());
    }
    curl_multi_cleanup(m_multi);
}

void CurlWorker::Start(CurlTransfer& transfer) {
    const std::scoped_lock lock(m_mutex);
    m_waiting.push_back(&transfer);
    ++m_unfinishedCount;
    Wake();
}

void CurlWorker::Wake() {
    curl_multi_wakeup(m_multi);
}

bool CurlWorker::WaitUntilIdle(std::chrono::milliseconds patience) {
    std::unique_lock lock(m_mutex);
    return m_finished.wait_for(lock, patience, [this] { return m_unfinishedCount == 0; });
}

void CurlWorker::Run(const std::stop_token& stop) {
    while (!stop.stop_requested()) {
        AdmitNewTransfers();
        int active = 0;
        curl_multi_perform(m_multi, &active);
        CollectEndedTransfers();
        // A wake-up since the last poll makes this return at once, so a transfer started or
        // aborted meanwhile is not left waiting.
        curl_multi_poll(m_multi, nullptr, 0, LONGEST_SLEEP_MS, nullptr);
    }
}

void CurlWorker::AdmitNewTransfers() {
    const std::scoped_lock lock(m_mutex);
    for (CurlTransfer* transfer : std::exchange(m_waiting, {})) {
        curl_multi_add_handle(m_multi, transfer->Handle());
        m_running.push_back(transfer);
    }
}

void CurlWorker::CollectEndedTransfers() {
    int remaining = 0;
    while (const CURLMsg* message = curl_multi_info_read(m_multi, &remaining)) {
        Finish(**std::ranges::find(m_running, message->easy_handle, &CurlTransfer::Handle), message->data.result);
    }
    // Goes through a copy, because Finish erases from m_running.
    for (CurlTransfer* transfer : std::vector(m_running)) {
        if (transfer->IsAborted()) {
            Finish(*transfer, CURLE_ABORTED_BY_CALLBACK);
        }
    }
}

void CurlWorker::Finish(CurlTransfer& transfer, CURLcode result) {
    curl_multi_remove_handle(m_multi, transfer.Handle());
    std::erase(m_running, &transfer);
    // After this the other thread may destroy the transfer, so it is no longer touched. The count
    // falls afterwards, so that a count of zero means that every finished flag is set.
    transfer.Finish(result);
    const std::scoped_lock lock(m_mutex);
    --m_unfinishedCount;
    m_finished.notify_all();
}

} // namespace pw

#pragma once

#include "desktop/network/CurlTransfer.h"

#include <condition_variable>
#include <mutex>
#include <thread>

namespace pw {

/// The network thread. All transfers run side by side on it, so that not even a TLS handshake holds up a frame.
class CurlWorker {
public:
    CurlWorker();
    ~CurlWorker();

    /// The transfer must live until it is finished, or until the worker is gone.
    void Start(CurlTransfer& transfer);
    /// Has the thread look for aborted transfers.
    void Wake();
    /// False when some transfer is still under way after that time.
    bool WaitUntilIdle(std::chrono::milliseconds patience);

private:
    void Run(const std::stop_token& stop);
    void AdmitNewTransfers();
    void CollectEndedTransfers();
    void Finish(CurlTransfer& transfer, CURLcode result);

    CURLM* m_multi;
    std::vector<CurlTransfer*> m_running; // the thread's own

    std::mutex m_mutex;
    std::condition_variable m_finished;
    std::vector<CurlTransfer*> m_waiting;
    int m_unfinishedCount = 0;

    std::jthread m_thread;
};

} // namespace pw

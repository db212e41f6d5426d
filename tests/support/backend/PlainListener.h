#pragma once

#include <mutex>
#include <string>
#include <thread>

namespace pw {

/// A plain TCP port on the loopback that never answers, and keeps every byte that reaches it. A client that should
/// never speak to it shows here whether it did.
class PlainListener {
public:
    PlainListener();
    ~PlainListener();
    PlainListener(const PlainListener&) = delete;
    PlainListener& operator=(const PlainListener&) = delete;

    /// "http://127.0.0.1:<port>/".
    const std::string& Url() const { return m_url; }
    int Connections() const;
    std::string Received() const;

private:
    void Listen(const std::stop_token& stop);

    int m_socket;
    std::string m_url;
    mutable std::mutex m_mutex;
    int m_connections = 0;
    std::string m_received;
    std::jthread m_thread;
};

} // namespace pw

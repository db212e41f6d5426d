/*
 * Accepts connections on a loopback port and stores what arrives, without writing anything back.
 * The constructor opens the socket, builds the URL from its port and starts a thread that runs
 * Listen until the destructor stops it. That thread alone handles the accepted connections, while
 * the count and the bytes are shared with the test under one mutex.
 */
#include "support/backend/PlainListener.h"

#include <stdexcept>
#include <vector>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace pw {
namespace {

// Also limits how long the destructor waits, because poll does not wake for a stop request.
constexpr int POLL_MILLISECONDS = 10;

int OpenLoopbackSocket() {
    const int listening = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // Port 0 lets the system pick a free one, which PortOf then reads back.
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
    if (listening < 0 || bind(listening, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 ||
        listen(listening, SOMAXCONN) != 0) {
        throw std::runtime_error("cannot listen on the loopback");
    }
    return listening;
}

int PortOf(int listening) {
    sockaddr_in address{};
    socklen_t size = sizeof(address);
    getsockname(listening, reinterpret_cast<sockaddr*>(&address), &size);
    return ntohs(address.sin_port);
}

} // namespace

// The thread is the last member, so the socket, the mutex and the counters are ready before Listen
// uses them.
PlainListener::PlainListener()
    : m_socket(OpenLoopbackSocket()),
      m_url("http://127.0.0.1:" + std::to_string(PortOf(m_socket)) + "/"),
      m_thread([this](const std::stop_token& stop) { Listen(stop); }) {}

PlainListener::~PlainListener() {
    m_thread.request_stop();
    // Joins before closing, or Listen could poll a descriptor that is already closed.
    m_thread.join();
    close(m_socket);
}

int PlainListener::Connections() const {
    const std::scoped_lock lock(m_mutex);
    return m_connections;
}

std::string PlainListener::Received() const {
    const std::scoped_lock lock(m_mutex);
    return m_received;
}

/// The first entry is the listening socket; the others are the connections, which stay open until their peer leaves.
void PlainListener::Listen(const std::stop_token& stop) {
    std::vector<pollfd> sockets{{.fd = m_socket, .events = POLLIN, .revents = 0}};
    while (!stop.stop_requested()) {
        if (poll(sockets.data(), sockets.size(), POLL_MILLISECONDS) <= 0) {
            continue;
        }
        // Runs backwards so that erasing is harmless: removing entry 2 of 0 to 3 shifts only entry
        // 3, which has had its turn. Entry 0 is left out.
        for (std::size_t index = sockets.size(); index-- > 1;) {
            char bytes[4096];
            // The sockets block, so recv is called only where poll reported something; a quiet
            // connection would otherwise hold up the loop.
            const ssize_t count = (sockets[index].revents & (POLLIN | POLLHUP | POLLERR)) != 0
                                      ? recv(sockets[index].fd, bytes, sizeof(bytes), 0)
                                      : -1;
            // Bytes come before a hang-up: if both are reported, the data is kept and the
            // connection is closed in a later round.
            if (count > 0) {
                const std::scoped_lock lock(m_mutex);
                m_received.append(bytes, static_cast<std::size_t>(count));
            } else if (count == 0 || (sockets[index].revents & (POLLHUP | POLLERR)) != 0) {
                close(sockets[index].fd);
                sockets.erase(sockets.begin() + static_cast<std::ptrdiff_t>(index));
            }
        }
        if ((sockets[0].revents & POLLIN) != 0) {
            if (const int connection = accept4(m_socket, nullptr, nullptr, SOCK_CLOEXEC); connection >= 0) {
                sockets.push_back({.fd = connection, .events = POLLIN, .revents = 0});
                const std::scoped_lock lock(m_mutex);
                ++m_connections;
            }
        }
    }
    for (std::size_t index = 1; index < sockets.size(); ++index) {
        close(sockets[index].fd);
    }
}

} // namespace pw

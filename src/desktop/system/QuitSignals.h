#pragma once

#include <array>
#include <csignal>

namespace pw {

/// While it exists, SIGINT and SIGTERM ask the game to quit and do not end it, and a closed pipe or a file-size limit
/// only fails the write that met it.
class QuitSignals {
public:
    QuitSignals();
    ~QuitSignals();
    QuitSignals(const QuitSignals&) = delete;
    QuitSignals& operator=(const QuitSignals&) = delete;

    static bool WasReceived() { return Received() != 0; }
    /// The signal that asked to quit, or 0.
    static int Received();

private:
    static constexpr std::array SIGNALS{SIGINT, SIGTERM, SIGPIPE, SIGXFSZ};

    std::array<struct sigaction, SIGNALS.size()> m_previous{};
};

} // namespace pw

/*
 * Turns termination signals into a flag that the game can poll, and restores the earlier handlers
 * on destruction.
 */
#include "desktop/system/QuitSignals.h"

#include <atomic>

namespace pw {
namespace {

std::atomic<int> s_quitSignal = 0;
static_assert(decltype(s_quitSignal)::is_always_lock_free);

// SIGPIPE and SIGXFSZ arrive here too and are dropped. Unlike SIG_IGN, a handler is not inherited
// by programs that the game starts.
void NoteSignal(int signal) {
    if (signal == SIGINT || signal == SIGTERM) {
        s_quitSignal = signal;
    }
}

} // namespace

QuitSignals::QuitSignals() {
    s_quitSignal = 0;
    struct sigaction action{};
    action.sa_handler = NoteSignal;
    for (std::size_t index = 0; index < SIGNALS.size(); ++index) {
        ::sigaction(SIGNALS[index], &action, &m_previous[index]);
    }
}

QuitSignals::~QuitSignals() {
    for (std::size_t index = 0; index < SIGNALS.size(); ++index) {
        ::sigaction(SIGNALS[index], &m_previous[index], nullptr);
    }
}

int QuitSignals::Received() {
    return s_quitSignal;
}

} // namespace pw

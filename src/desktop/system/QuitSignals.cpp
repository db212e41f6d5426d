#include "desktop/system/QuitSignals.h"

#include <atomic>

namespace pw {
namespace {

std::atomic<bool> s_quitSignalled = false;

void NoteSignal(int signal) {
    if (signal == SIGINT || signal == SIGTERM) {
        s_quitSignalled = true;
    }
}

} // namespace

QuitSignals::QuitSignals() {
    s_quitSignalled = false;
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

bool QuitSignals::WasReceived() {
    return s_quitSignalled;
}

} // namespace pw

#pragma once

#include "platform/services/UrlOpener.h"

#include <utility>
#include <vector>

#include <sys/types.h>

namespace pw {

/// Opens http, https, mailto and market links with xdg-open, which gets the link as its one argument and no shell.
class XdgUrlOpener final : public UrlOpener {
public:
    bool Open(std::string_view url) override;

    /// For a game that no person plays: links then go to the log, and no program starts.
    void SetSimulated(bool simulated) { m_isSimulated = simulated; }

    /// Whether a link has been opened since the last call; on a phone the game would have been in the background.
    bool TakeDeparture() { return std::exchange(m_hasDeparted, false); }

private:
    std::vector<pid_t> m_children;
    bool m_hasDeparted = false;
    bool m_isSimulated = false;
};

} // namespace pw

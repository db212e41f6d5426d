#pragma once

#include <deque>
#include <string>
#include <vector>

namespace pw {

/// Buttons that a launch presses, one after the other, each once it has been there to press for a moment, as a player
/// would. This takes the game in its window to a given scene through its own screens, so that the scene can be timed.
class LaunchTaps {
public:
    /// How long a button has to have been there to press, so that it is not pressed while its screen still comes in.
    static constexpr int TICKS_TO_READ = 30;

    /// What to press, in order: each the name of an object, or of an action that a button calls.
    explicit LaunchTaps(std::vector<std::string> names) : m_names(names.begin(), names.end()) {}

    /// Once a tick, before the world's: presses the next button at its centre when it is time, and writes "pressed"
    /// and its name on a line of standard output.
    void Tick();
    bool IsDone() const { return m_names.empty(); }

private:
    std::deque<std::string> m_names;
    int m_ticksReady = 0;
};

} // namespace pw

#pragma once

#include <string>

namespace pw {

/// Shows a message in a window of its own, for a player who started the game with no terminal to read. Returns once
/// it is closed, or at once where nothing can be shown.
void ShowAlert(const std::string& title, const std::string& message);

} // namespace pw

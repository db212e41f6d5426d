#pragma once

#include <string>

namespace pw {

/// A random identifier in the 36-character form. It draws on the system's entropy, never on the game's generator.
std::string NewGuid();

} // namespace pw

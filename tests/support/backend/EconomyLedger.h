#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace pw {

/// What the test back-end holds for one player.
struct EconomyLedger {
    std::map<std::string, std::int64_t> bank;
    std::map<std::string, std::int64_t> inventory;
    /// The highest index of the journal that has been applied. A record at or below it is a repeat.
    int applied = 0;
};

} // namespace pw

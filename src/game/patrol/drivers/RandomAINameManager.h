#pragma once

#include <string>

namespace pw {

/// Hands out player-style display names from two tables, which share one cursor.
class RandomAINameManager {
public:
    /// A seed above 0 also reseeds the game's random generator.
    static void ShuffleList(int newSeed);
    /// In any of several scripts.
    static std::string GetRandomName();
    /// In plain Latin letters only.
    static std::string GetRandomNameRestricted();
};

} // namespace pw

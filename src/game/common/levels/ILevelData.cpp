/*
 * Maps an endless level number onto a finite list, and puts an opening and a closing scene around
 * a level's own.
 */
#include "game/common/levels/ILevelData.h"

#include <stdexcept>

namespace pw {

int LoopLevel(int level, int count, int buffer) {
    if (count <= 0) {
        throw std::out_of_range("the level list is empty");
    }
    const int repeated = buffer > 0 ? std::min(buffer, count) : count;
    // Past the end, only the last levels repeat: with count 10 and buffer 3, level 12 gives 7 + 2
    // % 3 = 9 and level 13 gives 7. A buffer of 0 repeats the whole list, and a negative level
    // becomes 0.
    return level < count ? std::max(level, 0) : count - repeated + (level - count) % repeated;
}

std::vector<std::string> ILevelData::Framed(std::string first, std::vector<std::string> scenes, std::string last) {
    scenes.insert(scenes.begin(), std::move(first));
    scenes.push_back(std::move(last));
    std::erase(scenes, "");
    return scenes;
}

} // namespace pw

#include "game/common/GameFlow.h"

#include "game/common/LevelFlow.h"

namespace pw {

namespace {

// Set once while the program starts, before anything can ask; they hold no state of a run.
GameFlow::Finder s_findGameFlow = nullptr;
LevelFlow::Finder s_findLevelFlow = nullptr;
LevelFlow::Finder s_existingLevelFlow = nullptr;

} // namespace

Ref<GameFlow> GameFlow::Get() {
    return s_findGameFlow ? s_findGameFlow() : nullptr;
}

bool GameFlow::Provide(Finder finder) {
    s_findGameFlow = finder;
    return true;
}

Ref<LevelFlow> LevelFlow::Get() {
    return s_findLevelFlow ? s_findLevelFlow() : nullptr;
}

bool LevelFlow::Exist() {
    return s_existingLevelFlow && s_existingLevelFlow();
}

bool LevelFlow::Provide(Finder find, Finder existing) {
    s_findLevelFlow = find;
    s_existingLevelFlow = existing;
    return true;
}

} // namespace pw

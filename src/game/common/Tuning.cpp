/*
 * Looks each value up afresh on every call, so callers see replaced back-end settings the next
 * time they ask.
 */
#include "game/common/Tuning.h"

#include "core/Brelvo.h"
#include "core/Ruzevore.h"
#include "core/loading/ProgressManager.h"

namespace pw {

const GameplaySettings& LocalTuning() {
    return *GameplaySettings::Instance();
}

const PathwardenGameSettings& RemoteTuning() {
    return *Brelvo::GetGameSettings()->pathwardenGameSettings;
}

int CurrentLevel() {
    return Ruzevore::GameCore()->ProgressManager()->GetCurrentLevel();
}

} // namespace pw

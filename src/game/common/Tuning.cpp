#include "game/common/Tuning.h"

#include "core/Brelvo.h"
#include "core/Ruzevore.h"
#include "core/loading/ProgressManager.h"

namespace pw {

const GameplaySettings& LocalTuning() {
    return *GameplaySettings::Instance();
}

const GameSettings& RemoteSettings() {
    if (const std::shared_ptr<GameSettings> settings = Brelvo::GetGameSettings()) {
        return *settings; // the manager keeps it at least until the next document arrives
    }
    static const GameSettings defaults;
    return defaults;
}

const PathwardenGameSettings& RemoteTuning() {
    return *RemoteSettings().pathwardenGameSettings;
}

int CurrentLevel() {
    return Ruzevore::GameCore()->ProgressManager()->GetCurrentLevel();
}

} // namespace pw

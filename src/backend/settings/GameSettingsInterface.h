#pragma once

#include "backend/settings/GameSettingsManager.h"
#include "engine/scene/Component.h"

namespace pw {

struct GameSettingsScriptable;

/// Names, in the first scene, the settings document that the game starts from.
class GameSettingsInterface : public Component, public GameSettingsManager::IDelegate {
public:
    static void Describe(Fields<GameSettingsInterface>& fields);

    std::shared_ptr<GameSettings> GetGameSettings() const override;

private:
    std::shared_ptr<GameSettingsScriptable> m_gameSettingsScriptable;
};

} // namespace pw

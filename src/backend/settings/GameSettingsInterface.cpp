#include "backend/settings/GameSettingsInterface.h"

#include "backend/settings/GameSettingsScriptable.h"
#include "engine/fields/Fields.h"

namespace pw {

PW_REGISTER(GameSettingsInterface);

void GameSettingsInterface::Describe(Fields<GameSettingsInterface>& fields) {
    fields.Add("gameSettingsScriptable", &GameSettingsInterface::m_gameSettingsScriptable);
}

std::shared_ptr<GameSettings> GameSettingsInterface::GetGameSettings() const {
    return m_gameSettingsScriptable ? m_gameSettingsScriptable->gameSettings : nullptr;
}

} // namespace pw

#pragma once

#include "engine/resources/Asset.h"

namespace pw {

struct GameSettings;

/// The settings document that is built into the game. Its file is in the back-end's own form.
struct GameSettingsScriptable : Asset {
    static std::shared_ptr<Asset> Import(const std::string& path);

    std::shared_ptr<GameSettings> gameSettings;
};

} // namespace pw

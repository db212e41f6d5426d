#pragma once

#include <memory>

namespace pw {

struct GameSettings;

/// The way to the settings document, which the settings manager overrides.
class GameSettingsAccess {
public:
    virtual ~GameSettingsAccess() = default;

    /// None until there is a manager.
    virtual std::shared_ptr<GameSettings> GetGameSettings() { return nullptr; }
};

} // namespace pw

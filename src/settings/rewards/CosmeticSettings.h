#pragma once

#include "settings/GameSettings.h"

#include <optional>
#include <string>
#include <vector>

namespace pw {

/// The order in which cosmetics unlock.
struct GameSettings::CosmeticSettings : ServerObjectBase {
    std::optional<std::vector<std::string>> cosmeticUnlockOrder;
    int unlockEveryLevel = 3;
    int timeBeforeMissOutShown = 1000; // milliseconds

    void AddMappings(KeyMap& keys) const override;
};

} // namespace pw

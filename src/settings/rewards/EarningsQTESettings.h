#pragma once

#include "settings/GameSettings.h"

#include <cstdint>
#include <string>
#include <vector>

namespace pw {

/// The swinging needle that multiplies a level's earnings.
struct GameSettings::EarningsQTESettings : ServerObjectBase {
    std::vector<int> mults;              // along the arc, with the highest in the middle
    std::int64_t collectButtonDelay = 0; // milliseconds
    std::string adLocation;
    float needleSpeed = 0.0f; // crossings of the arc each second
    int qtePopupEveryXTry = 0;

    void AddMappings(KeyMap& keys) const override;
};

} // namespace pw

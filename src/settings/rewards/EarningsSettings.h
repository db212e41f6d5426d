#pragma once

#include "settings/GameSettings.h"

namespace pw {

/// A level pays the base, and the modifier once for each level up to and including itself.
struct GameSettings::EarningsSettings : ServerObjectBase {
    int baseEarnings = 0;
    float earningsModifier = 0.0f;

    void AddMappings(KeyMap& keys) const override;
};

} // namespace pw

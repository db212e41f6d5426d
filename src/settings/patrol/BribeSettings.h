#pragma once

#include "settings/GameSettings.h"

namespace pw {

/// How often a suspect offers a bribe.
struct GameSettings::BribeSettings : ServerObjectBase {
    int bribeEveryXSuspects = 0;
    int noThanksWaitMilliseconds = 0;

    void AddMappings(KeyMap& keys) const override;
};

} // namespace pw

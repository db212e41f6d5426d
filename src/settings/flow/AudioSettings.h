#pragma once

#include "serverobjects/ServerObjectBase.h"

namespace pw {

/// Whether the game has sound, and a switch for it.
struct AudioSettings : ServerObjectBase {
    bool audioEnabled = false;

    void AddMappings(KeyMap& keys) const override;
};

} // namespace pw

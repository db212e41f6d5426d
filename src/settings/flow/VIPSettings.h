#pragma once

#include "serverobjects/ServerObjectBase.h"

namespace pw {

/// The start screen's offer of a helicopter stage.
struct VIPSettings : ServerObjectBase {
    int noThanksDelay = 0;  // milliseconds
    bool swapForRV = false; // it costs a reward video
    bool swapForFree = false;

    void AddMappings(KeyMap& keys) const override;
};

} // namespace pw

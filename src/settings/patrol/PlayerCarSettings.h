#pragma once

#include "serverobjects/ServerObjectBase.h"

namespace pw {

/// The patrol car.
struct PlayerCarSettings : ServerObjectBase {
    float acceleratorMultiplier = 0.0f; // on its cruising speed, while the pedal is down

    void AddMappings(KeyMap& keys) const override;
};

} // namespace pw

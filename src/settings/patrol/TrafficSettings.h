#pragma once

#include "serverobjects/ServerObjectBase.h"

namespace pw {

/// How busy the road is, and how long the player can go without meeting an offender.
struct TrafficSettings : ServerObjectBase {
    float trafficDensity = 0.0f; // scales each level's own counts
    int replaceDriverEveryXGoodScans = 0;

    void AddMappings(KeyMap& keys) const override;
};

} // namespace pw

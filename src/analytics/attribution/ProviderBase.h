#pragma once

#include "base/Tracked.h"

namespace pw {

/// A service that attributes installs to campaigns.
class ProviderBase : public Tracked {
public:
    virtual void Initialise() {}
    virtual void DoOnApplicationPause(bool /*pause*/) {}
};

} // namespace pw

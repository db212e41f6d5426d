#pragma once

#include "serverobjects/ServerObjectBase.h"

#include <string>

namespace pw {

/// Whether and when house adverts run.
struct XPromoSettings : ServerObjectBase {
    std::string privacyURL;
    int testingAdsResetTime = 0; // seconds
    int systemMemorySize = 0;    // the megabytes that a device needs
    std::string systemVersion;
    bool interstitialNoFillAllowed = false;
    bool rewardNoFillAllowed = false;
    bool onlyNoFillMode = false;
    bool simulationMode = false;
    bool enableXPromo = false;

    void AddMappings(KeyMap& keys) const override;
};

} // namespace pw

#pragma once

#include "serverobjects/ServerObjectBase.h"

#include <string>
#include <vector>

namespace pw {

/// The names of the advert providers to try, in order, for each format.
struct AdPlacementProviderWaterfall : ServerObjectBase {
    std::vector<std::string> interstitial;
    std::vector<std::string> playable;
    std::vector<std::string> reward;
    std::vector<std::string> banner;

    void AddMappings(KeyMap& keys) const override;
};

} // namespace pw

#include "settings/ads/AdPlacementProviderWaterfall.h"

#include "serverobjects/KeyMap.h"

namespace pw {

void AdPlacementProviderWaterfall::AddMappings(KeyMap& keys) const {
    keys.Add("interstitial", &AdPlacementProviderWaterfall::interstitial);
    keys.Add("playable", &AdPlacementProviderWaterfall::playable);
    keys.Add("reward", &AdPlacementProviderWaterfall::reward);
    keys.Add("banner", &AdPlacementProviderWaterfall::banner);
}

} // namespace pw

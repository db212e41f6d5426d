#include "settings/ads/XPromoSettings.h"

#include "serverobjects/KeyMap.h"

namespace pw {

void XPromoSettings::AddMappings(KeyMap& keys) const {
    keys.Add("privacyURL", &XPromoSettings::privacyURL);
    keys.Add("testingAdsResetTime", &XPromoSettings::testingAdsResetTime);
    keys.Add("systemMemorySize", &XPromoSettings::systemMemorySize);
    keys.Add("systemVersion", &XPromoSettings::systemVersion);
    keys.Add("interstitialNoFillAllowed", &XPromoSettings::interstitialNoFillAllowed);
    keys.Add("rewardNoFillAllowed", &XPromoSettings::rewardNoFillAllowed);
    keys.Add("onlyNoFillMode", &XPromoSettings::onlyNoFillMode);
    keys.Add("simulationMode", &XPromoSettings::simulationMode);
    keys.Add("enableXPromo", &XPromoSettings::enableXPromo);
}

} // namespace pw

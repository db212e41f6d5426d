#include "settings/ads/AdSettings.h"

#include "serverobjects/KeyMap.h"

namespace pw {

void InterstitialLocation::AddMappings(KeyMap& keys) const {
    keys.Add("location", &InterstitialLocation::location);
    keys.Add("canShow", &InterstitialLocation::canShow);
    keys.Add("cooldown", &InterstitialLocation::cooldown);
}

void RewardAdBlockerSettings::AddMappings(KeyMap& keys) const {
    keys.Add("enabled", &RewardAdBlockerSettings::enabled);
    keys.Add("duration", &RewardAdBlockerSettings::duration);
    keys.Add("overtimeToKill", &RewardAdBlockerSettings::overtimeToKill);
    keys.Add("retryInterval", &RewardAdBlockerSettings::retryInterval);
}

void AdSettings::AddMappings(KeyMap& keys) const {
    keys.Add("interstitialGlobalCoolDown", &AdSettings::interstitialGlobalCoolDown);
    keys.Add("rewardAdInterstitialCooldown", &AdSettings::rewardAdInterstitialCooldown);
    keys.Add("firstTimeInterstitialStartDelay", &AdSettings::firstTimeInterstitialStartDelay);
    keys.Add("interstitialStartDelay", &AdSettings::interstitialStartDelay);
    keys.Add("bannerCountUpTime", &AdSettings::bannerCountUpTime);
    keys.Add("regularBannersEnabled", &AdSettings::regularBannersEnabled);
    keys.Add("rectangularBannersEnabled", &AdSettings::rectangularBannersEnabled);
    keys.Add("interstitialLocationSettings", &AdSettings::interstitialLocationSettings);
    keys.Add("rewardAdBlockerSettings", &AdSettings::rewardAdBlockerSettings);
}

} // namespace pw

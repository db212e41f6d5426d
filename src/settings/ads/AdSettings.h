#pragma once

#include "serverobjects/Group.h"
#include "serverobjects/ServerObjectBase.h"

#include <cstdint>
#include <string>
#include <vector>

namespace pw {

/// One place in the game at which an interstitial may show.
struct InterstitialLocation : ServerObjectBase {
    std::string location;
    bool canShow = false;
    std::int64_t cooldown = 0; // milliseconds

    void AddMappings(KeyMap& keys) const override;
};

/// The screen that holds back input while a reward video loads. Times are in milliseconds.
struct RewardAdBlockerSettings : ServerObjectBase {
    bool enabled = false;
    std::int64_t duration = 0;
    std::int64_t overtimeToKill = 0; // past the duration, until it is removed by force
    std::int64_t retryInterval = 0;

    void AddMappings(KeyMap& keys) const override;
};

/// When and where adverts may show. Times are in milliseconds.
struct AdSettings : ServerObjectBase {
    std::int64_t interstitialGlobalCoolDown = 0;      // between any two interstitials
    std::int64_t rewardAdInterstitialCooldown = 0;    // from a reward video to the next interstitial
    std::int64_t firstTimeInterstitialStartDelay = 0; // from launch, on the first boot
    std::int64_t interstitialStartDelay = 0;          // from launch, on every boot
    std::int64_t bannerCountUpTime = 0;
    bool regularBannersEnabled = true;
    bool rectangularBannersEnabled = false;
    std::vector<InterstitialLocation> interstitialLocationSettings; // a location that is not listed shows nothing
    Group<RewardAdBlockerSettings> rewardAdBlockerSettings;

    void AddMappings(KeyMap& keys) const override;
};

} // namespace pw

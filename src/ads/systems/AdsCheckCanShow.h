#pragma once

#include "base/Tracked.h"

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace pw {

/// The rules for when an interstitial may show. On a refusal, the cause is the word that analytics has for it.
class AdsCheckCanShow : public Tracked {
public:
    AdsCheckCanShow();

    bool CanShowInterstitialAtLocation(const std::string& location, std::string_view& rejectionCause) const;
    bool CanShowAnyInterstitial(std::string_view& rejectionCause) const;
    /// In milliseconds. The settings can scale it for a player who has refused consent.
    static std::int64_t GetInterstitialGlobalCoolDown();

    void UpdateLastInterstialAdTime(const std::string& location);
    void UpdateLastRewardAdTime();

private:
    std::string_view ObstacleAnywhere() const;
    std::string_view ObstacleAt(const std::string& location) const;

    // When each last finished, in epoch milliseconds.
    std::int64_t m_timeSinceLastRewardAd = 0;
    std::int64_t m_timeSinceLastInterstitial = 0;
    std::map<std::string, std::int64_t> m_timeSinceLastInterstitialAtLocation;
};

} // namespace pw

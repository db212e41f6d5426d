#pragma once

#include "base/Event.h"

#include <string>

namespace pw {

/// The course of a full-screen advert. Each AdStartedShow is followed by one AdShown or one AdFailedShow.
struct AdEvents {
    using AtLocation = StaticEvent<const std::string&>;

    static inline AtLocation RewardAdShown;
    static inline AtLocation RewardAdSkipped;
    static inline AtLocation InterstitialAdShown;
    static inline AtLocation CrossPromotionAdShown;
    /// Follows the event for the advert's own kind.
    static inline AtLocation AdShown;
    static inline StaticEvent<> AdStartedShow;
    static inline StaticEvent<> AdFailedShow;

    static void SendRewardAdShownEvent(const std::string& location) { RewardAdShown.Raise(location); }
    static void SendRewardAdSkipped(const std::string& location) { RewardAdSkipped.Raise(location); }
    static void SendInterstitialAdShownEvent(const std::string& location) { InterstitialAdShown.Raise(location); }
    static void SendCrossPromotionAdShownEvent(const std::string& location) { CrossPromotionAdShown.Raise(location); }
    static void SendAdShownEvent(const std::string& location) { AdShown.Raise(location); }
    static void SendAdStartedShowEvent() { AdStartedShow.Raise(); }
    static void SendAdFailedShowEvent() { AdFailedShow.Raise(); }
};

} // namespace pw

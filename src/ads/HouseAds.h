#pragma once

#include "base/Event.h"
#include "platform/services/AdMediation.h"

#include <string>

namespace pw {

class AdsProviderBase;

/// A source of the maker's own adverts, which compete with the provider's for each full-screen slot. Without one, the
/// provider has every slot.
class HouseAds : public Tracked {
public:
    struct Notices {
        Event<> started;
        Event<> clicked;
        /// An interstitial has closed, or a video has earned its reward.
        Event<> finished;
        Event<> skipped;
        Event<const AdError&> showFailed;
    };

    Notices interstitialNotices;
    Notices rewardNotices;

    virtual bool IsAdAvailable(AdFormat format) const = 0;
    /// Whether it may take the slot from what the provider, if there is one, has ready.
    virtual bool CanDisplayAd(AdFormat format, const AdsProviderBase* provider) const = 0;
    /// Whether it may fill a slot that the provider has left empty.
    virtual bool IsNoFillAllowed(AdFormat format) const = 0;
    virtual void ShowAd(AdFormat format, const std::string& adUniqueId, bool providerNoFill,
                        Callback<> adShowCalledCallback) = 0;
    virtual std::string GetDisplayingAdId(AdFormat format) const = 0;
    /// A simulated advert is only reported: the slot still goes to the provider.
    virtual bool SimulationMode() const = 0;
    virtual int GetImpressionsCount() const = 0;
};

} // namespace pw

/*
 * Separates the calls that game code makes from the virtual methods that a manager fills in. The
 * public wrappers take string views, make strings of them and move the callback along. The
 * defaults keep a caller's flow intact: queries answer no, and the two show methods call back at
 * once.
 */
#pragma once

#include "base/Callback.h"
#include "base/math/Color.h"

#include <string>
#include <string_view>

namespace pw {

enum class VideoResult { Failed, FailedNoInternet, Skipped, Finished };

/// The way to adverts. The ads manager overrides the virtual half; without one nothing shows, and callers carry on.
class AdsAccess {
public:
    virtual ~AdsAccess() = default;

    bool CanShowInterstitialAd(std::string_view location) { return CanShowIntersitial(std::string(location)); }
    // The string made here lives only until the call returns, so an override that shows its advert
    // later must copy the location.
    void ShowInterstitialAd(std::string_view location, Callback<> finished = {}) {
        TryToShowInterstitial(std::string(location), std::move(finished));
    }
    void ShowRewardAd(std::string_view location, Callback<VideoResult> finished) {
        ShowRewardAdAd(std::string(location), std::move(finished));
    }
    void SetBannerAdsEnabled(bool enabled) { EnableBannerAds(enabled); }

    virtual bool CanShowRewardAd(const std::string& /*location*/) { return false; }
    virtual void SetBannerSizeToRegular() {}
    virtual void SetBannerSizeToRectangular() {}
    virtual void SetBannerBackgroundColor(Color /*color*/) {}
    virtual bool IsAdShowing() const { return false; }
    virtual bool AreBannerAdsEnabled() const { return false; }

protected:
    virtual bool CanShowIntersitial(const std::string& /*location*/) { return false; }
    // Calls back before returning, so a caller must have its own state ready before it asks for
    // the advert.
    virtual void TryToShowInterstitial(const std::string& /*location*/, Callback<> onFinish) { onFinish(); }
    virtual void ShowRewardAdAd(const std::string& /*location*/, Callback<VideoResult> onFinish) {
        // Reports Failed and not Finished, so a caller that grants its reward on Finished gives
        // none.
        onFinish(VideoResult::Failed);
    }
    virtual void EnableBannerAds(bool /*enabled*/) {}
};

} // namespace pw

#pragma once

#include "base/Event.h"
#include "base/math/Color.h"
#include "platform/services/AdMediation.h"

#include <string>

namespace pw {

class SceneObject;

enum class BannerSize { REGULAR = 1, LARGE, RECTANGULAR, SMART };
enum class BannerPosition { TOP = 1, BOTTOM };

/// An advert network as the ad systems see it. Outcomes come back through the events, which all providers share.
class AdsProviderBase : public Tracked {
public:
    PW_EVENT(OnInterstitialAdReadyEvent, OnInterstitialAdReady);
    PW_EVENT(OnInterstitialAdLoadFailedEvent, OnInterstitialAdLoadFailed, const std::string&);
    PW_EVENT(OnInterstitialAdStartedEvent, OnInterstitialAdStarted);
    PW_EVENT(OnInterstitialAdShowSucceededEvent, OnInterstitialAdShowSucceeded);
    PW_EVENT(OnInterstitialAdShowFailedEvent, OnInterstitialAdShowFailed, const std::string&);
    PW_EVENT(OnInterstitialAdClickedEvent, OnInterstitialAdClicked);
    /// With the ad unit's id.
    PW_EVENT(OnInterstitialAdFinishedEvent, OnInterstitialAdFinished, const std::string&);

    PW_EVENT(OnBannerAdLoadedEvent, OnBannerAdLoaded);
    PW_EVENT(OnBannerAdLoadFailedEvent, OnBannerAdLoadFailed, const std::string&);
    PW_EVENT(OnBannerAdClickedEvent, OnBannerAdClicked);
    PW_EVENT(OnBannerAdScreenPresentedEvent, OnBannerAdScreenPresented);
    PW_EVENT(OnBannerAdScreenDismissedEvent, OnBannerAdScreenDismissed);
    PW_EVENT(OnBannerAdLeftApplicationEvent, OnBannerAdLeftApplication);

    PW_EVENT(OnRewardedVideoAdLoadedEvent, OnRewardedVideoAdLoaded);
    PW_EVENT(OnRewardedVideoAdStartedEvent, OnRewardedVideoAdStarted);
    PW_EVENT(OnRewardedVideoAdRewardedEvent, OnRewardedVideoAdRewarded);
    PW_EVENT(OnRewardedVideoAdShowFailedEvent, OnRewardedVideoAdShowFailed, const AdError&);
    PW_EVENT(OnRewardedVideoAdClickedEvent, OnRewardedVideoAdClicked);
    PW_EVENT(OnRewardedVideoAdSkippedEvent, OnRewardedVideoAdSkipped);

    virtual std::string GetProviderName() const = 0;
    virtual void Init(SceneObject& /*parentObject*/) {}
    virtual void HandleEnable() {}
    virtual void HandleDisable() {}
    virtual void HandleApplicationPause(bool /*isPaused*/) {}
    virtual void HandleFrame(float /*unscaledSeconds*/) {}
    virtual void SetConsent(bool /*consented*/) {}

    /// Each tells the provider of a format that it is to serve.
    virtual void DealInterstial() { m_providingInt = true; }
    virtual void DealRewards() { m_providingRV = true; }
    virtual void DealBanners() { m_providingBanner = true; }
    bool ProvidingInterstitial() const { return m_providingInt; }
    bool ProvidingRewardVideo() const { return m_providingRV; }
    bool ProvidingBanner() const { return m_providingBanner; }

    virtual void LoadInterstitial() {}
    virtual bool IsInterstitialReady() const { return true; }
    virtual bool IsInterstitialPlacementCapped(const std::string& /*location*/) const { return false; }
    virtual bool IsRewardedVideoAvailable(const std::string& /*location*/) const { return true; }
    /// With nothing ready, these two do nothing at all. The callback runs just ahead of the show.
    virtual void ShowInterstitial(const std::string& /*location*/, const Callback<>& /*adShowCalledCallback*/) {}
    virtual void ShowRewardedVideo(const std::string& /*location*/, const Callback<>& /*adShowCalledCallback*/) {}
    /// The id that analytics has for the advert that is ready or on screen; empty when there is none.
    virtual std::string GetPendingAdUniqueID(AdFormat /*format*/) const { return {}; }
    /// What the advert that is ready would earn, which a house advert must outbid; -1 when unknown or none is ready.
    virtual double GetPendingRevenue(AdFormat /*format*/) const { return -1; }

    virtual void LoadBanner() {}
    virtual void DestroyBanner() {}
    virtual void SetBannerPosition(BannerPosition /*position*/) {}
    virtual void SetBannerSize(BannerSize /*size*/) {}
    virtual void SetBannerBackgroundColor(Color /*color*/) {}

private:
    bool m_providingInt = false;
    bool m_providingBanner = false;
    bool m_providingRV = false;
};

} // namespace pw

/*
 * Turns the banner switch and the shared banner events into show and hide calls on the provider.
 * Switch changes, dismissals and the end of a wait all lead to LoadBanner, which picks the action
 * from the current state. m_bannerLoadingOrShowing keeps it from asking again while a request or a
 * banner is live, so each path that ends one must clear it.
 */
#include "ads/systems/AdSystemBanners.h"

#include "core/scene/CoroutineHelper.h"
#include "settings/ads/AdPlacementProviderWaterfall.h"

namespace pw {

void AdSystemBanners::Initialise(Ref<AdsProviderBase> adsProvider, Ref<HouseAds> houseAds) {
    AdSystemBase::Initialise(adsProvider, houseAds);
    AdsProviderBase::OnBannerAdLoadedEvent.Add(this, &AdSystemBanners::OnLoaded);
    AdsProviderBase::OnBannerAdLoadFailedEvent.Add(this, &AdSystemBanners::OnLoadFailed);
    AdsProviderBase::OnBannerAdClickedEvent.Add(this, [this] { Report(AdInteraction::CLICKED); });
    AdsProviderBase::OnBannerAdScreenPresentedEvent.Add(this, [this] { Report(AdInteraction::SHOWN); });
    AdsProviderBase::OnBannerAdScreenDismissedEvent.Add(this, &AdSystemBanners::OnDismissed);
}

std::vector<std::string>
AdSystemBanners::GetWaterfallFromAdsPlacementProvider(const AdPlacementProviderWaterfall& waterfalls) const {
    return waterfalls.banner;
}

void AdSystemBanners::EnableBannerAds(bool enabled) {
    if (std::exchange(m_bannerAdsEnabled, enabled) != enabled) {
        LoadBanner();
    }
}

void AdSystemBanners::LoadBanner() {
    if (!m_adsProvider) {
        return;
    }
    // Tested ahead of the switch: if banners go off during the first wait, the LoadBanner at its
    // end sees that and hides the banner.
    if (m_firstTimeBannerInit) {
        m_latestWait = CoroutineHelper::Run(WaitAndLoad());
    } else if (!m_bannerAdsEnabled) {
        DestroyBanner();
    } else if (!std::exchange(m_bannerLoadingOrShowing, true)) {
        m_adsProvider->LoadBanner();
    }
}

// Waits also for a full-screen advert to go. The first-time flag must fall before LoadBanner,
// which would otherwise start another wait. If loads keep failing, the waits are 5, 10, 20 seconds
// and so on.
Routine AdSystemBanners::WaitAndLoad() {
    co_await Seconds(m_adReloadTime);
    co_await Until([] { return !IsAdShowing(); });
    m_firstTimeBannerInit = false;
    m_adReloadTime *= 2;
    LoadBanner();
}

void AdSystemBanners::DestroyBanner() {
    if (m_adsProvider) {
        m_adsProvider->DestroyBanner();
    }
    m_bannerLoadingOrShowing = false;
}

// A load may finish after banners were switched off, in which case the banner is hidden again.
void AdSystemBanners::OnLoaded() {
    m_adReloadTime = AD_RELOAD_WAIT_TIME;
    if (!m_bannerAdsEnabled) {
        DestroyBanner();
    }
}

// Stopping the latest wait first keeps a failure from leaving two retries under way.
void AdSystemBanners::OnLoadFailed() {
    m_bannerLoadingOrShowing = false;
    m_latestWait.Stop();
    m_latestWait = CoroutineHelper::Run(WaitAndLoad());
}

// The flag is cleared first, or LoadBanner would take the banner for live and not ask for it
// again.
void AdSystemBanners::OnDismissed() {
    Report(AdInteraction::CLOSED);
    m_bannerLoadingOrShowing = false;
    LoadBanner();
}

// Without a provider the request is dropped, not stored for later; the same goes for the position
// and the colour.
void AdSystemBanners::SetBannerSize(BannerSize size) {
    if (m_adsProvider) {
        m_adsProvider->SetBannerSize(size);
    }
}

void AdSystemBanners::SetBannerPosition(BannerPosition position) {
    if (m_adsProvider) {
        m_adsProvider->SetBannerPosition(position);
    }
}

void AdSystemBanners::SetBannerBackgroundColor(Color color) {
    if (m_adsProvider) {
        m_adsProvider->SetBannerBackgroundColor(color);
    }
}

} // namespace pw

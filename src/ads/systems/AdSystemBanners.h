#pragma once

#include "ads/systems/AdSystemBase.h"
#include "engine/routines/Routine.h"

namespace pw {

/// Keeps the provider's banner on screen while banners are switched on. The first show, and each retry, comes after a
/// wait that doubles until a load succeeds.
class AdSystemBanners : public AdSystemBase {
public:
    static constexpr float AD_RELOAD_WAIT_TIME = 5; // seconds

    AdSystemBanners() : AdSystemBase("Banners") {}

    void Initialise(Ref<AdsProviderBase> adsProvider, Ref<HouseAds> houseAds);
    void EnableBannerAds(bool enabled);
    bool BannerAdsEnabled() const { return m_bannerAdsEnabled; }
    /// Shows the banner or hides it, as the switch says.
    void LoadBanner();
    void DestroyBanner();
    void SetBannerSizeToRegular() { SetBannerSize(BannerSize::REGULAR); }
    void SetBannerSizeToRectangular() { SetBannerSize(BannerSize::RECTANGULAR); }
    void SetBannerSize(BannerSize size);
    void SetBannerPosition(BannerPosition position);
    void SetBannerBackgroundColor(Color color);

private:
    std::vector<std::string>
    GetWaterfallFromAdsPlacementProvider(const AdPlacementProviderWaterfall& waterfalls) const override;
    void DealProviderAd() override { m_adsProvider->DealBanners(); }
    AdSchema GetNewAdSchema(Source source) const override { return AdBannerSchema(GetMediatorName(source)); }

    Routine WaitAndLoad();
    void OnLoaded();
    void OnLoadFailed();
    void OnDismissed();
    void Report(AdInteraction interaction) const { SendCorvaneAdEvent(interaction, Source::PROVIDER); }

    bool m_bannerAdsEnabled = false;
    bool m_bannerLoadingOrShowing = false;
    bool m_firstTimeBannerInit = true;
    float m_adReloadTime = AD_RELOAD_WAIT_TIME;
    RoutineHandle m_latestWait;
};

} // namespace pw

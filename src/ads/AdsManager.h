#pragma once

#include "ads/systems/AdSystemBanners.h"
#include "ads/systems/AdSystemInterstitials.h"
#include "ads/systems/AdSystemRewardVideos.h"
#include "core/facade/AdsAccess.h"
#include "engine/scene/Component.h"

#include <map>
#include <memory>

namespace pw {

/// Owns the ad system of each format and the providers that serve them. The game reaches it through Brelvo.
class AdsManager : public Component, public AdsAccess {
public:
    /// Chooses the providers for the whole run, from the settings as they are now.
    void Initialise(Ref<AdSystemRewardVideos::IDelegate> rvDel, Ref<AdSystemInterstitials::IDelegate> intDel,
                    Ref<HouseAds> houseAds = {});
    void CoreInitialisationCompleted();
    void DoOnApplicationPause(bool isPaused);
    void SetConsent(bool canTrack);

    bool IsAdShowing() const override { return AdSystemBase::IsAdShowing(); }
    bool CanShowIntersitial(const std::string& location) override { return m_intsSystem.CanShowIntersitial(location); }
    bool CanShowRewardAd(const std::string& location) override { return m_rvsSystem.CanShowRewardAd(location); }
    void TryToShowInterstitial(const std::string& location, Callback<> onFinish) override;
    void ShowRewardAdAd(const std::string& location, Callback<VideoResult> onFinish) override;

    void EnableBannerAds(bool enabled) override { m_bannersSystem.EnableBannerAds(enabled); }
    bool AreBannerAdsEnabled() const override { return m_bannersSystem.BannerAdsEnabled(); }
    void SetBannerSizeToRegular() override { m_bannersSystem.SetBannerSizeToRegular(); }
    void SetBannerSizeToRectangular() override { m_bannersSystem.SetBannerSizeToRectangular(); }
    void SetBannerSize(BannerSize size) { m_bannersSystem.SetBannerSize(size); }
    void SetBannerPosition(BannerPosition position) { m_bannersSystem.SetBannerPosition(position); }
    void SetBannerBackgroundColor(Color color) override { m_bannersSystem.SetBannerBackgroundColor(color); }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    Ref<AdsProviderBase> ProviderFor(const AdSystemBase& system);

    AdSystemInterstitials m_intsSystem;
    AdSystemRewardVideos m_rvsSystem;
    AdSystemBanners m_bannersSystem;
    /// By name: formats whose waterfalls lead to the same provider share it.
    std::map<std::string, std::unique_ptr<AdsProviderBase>> m_providers;
};

} // namespace pw

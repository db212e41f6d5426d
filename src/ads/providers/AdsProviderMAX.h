#pragma once

#include "ads/providers/AdsProviderBase.h"
#include "ads/providers/MAXBannersProvider.h"
#include "ads/providers/MAXInterstitialsProvider.h"
#include "ads/providers/MAXRewardVideosProvider.h"

#include <optional>

namespace pw {

/// The provider that adapts the platform's mediation service. Once that is up, each format that it serves gets a unit.
class AdsProviderMAX : public AdsProviderBase {
public:
    static constexpr const char* PROVIDER_NAME = "MAX";

    static bool CanUseProvider() { return true; }

    std::string GetProviderName() const override { return PROVIDER_NAME; }
    void Init(SceneObject& parentObject) override;
    void HandleApplicationPause(bool isPaused) override;
    /// Passes on the player's own answer, whatever the argument, and nothing before there is one.
    void SetConsent(bool consented) override;

    bool IsInterstitialReady() const override;
    bool IsRewardedVideoAvailable(const std::string& location) const override;
    void ShowInterstitial(const std::string& location, const Callback<>& adShowCalledCallback) override;
    void ShowRewardedVideo(const std::string& location, const Callback<>& adShowCalledCallback) override;
    std::string GetPendingAdUniqueID(AdFormat format) const override;
    double GetPendingRevenue(AdFormat format) const override;
    /// None without the unit.
    const MAXImpressionDataWrapper* PendingIntImpressionData() const;
    const MAXImpressionDataWrapper* PendingRVImpressionData() const;

    void LoadBanner() override;
    void DestroyBanner() override;
    void SetBannerPosition(BannerPosition position) override;
    void SetBannerBackgroundColor(Color color) override;

private:
    void OnSDKInitialised();

    std::unique_ptr<MAXInterstitialsProvider> m_interstitialsProvider;
    std::unique_ptr<MAXRewardVideosProvider> m_rewardVideosProvider;
    std::unique_ptr<MAXBannersProvider> m_bannersProvider;
};

} // namespace pw

#pragma once

#include "ads/systems/FullScreenAdSystem.h"
#include "ads/ui/RewardAdBlocker.h"
#include "core/facade/AdsAccess.h"

#include <memory>

namespace pw {

/// Plays a reward video and tells how it ended. While none is ready, the blocker covers the screen and keeps trying.
class AdSystemRewardVideos : public FullScreenAdSystem, public RewardAdBlocker::IDelegate {
public:
    class IDelegate {
    public:
        virtual ~IDelegate() = default;
        virtual std::shared_ptr<Template> GetRewardAdBlocker() const = 0;
    };

    struct AdPlacement {
        std::string ToString() const;

        std::string placementName;
        std::string rewardName;
        int rewardAmount = 0;
    };

    static constexpr std::string_view AD_UNIT_TYPE_REWARD = "reward";
    static constexpr int ERROR_CODE_NO_INTERNET = 520;

    AdSystemRewardVideos();

    void Initialise(Ref<AdsProviderBase> adsProvider, Ref<HouseAds> houseAds, Ref<IDelegate> del);
    bool CanShowRewardAd(const std::string& location) const;
    /// A request that is made while one is under way takes that one over, and the earlier callback is never called.
    void ShowRewardAd(const std::string& location, Callback<VideoResult> onFinish);

    void RetryRewardVideo() override;
    void KillRewardAdBlocker() override { Fail(VideoResult::Failed); }

private:
    std::vector<std::string>
    GetWaterfallFromAdsPlacementProvider(const AdPlacementProviderWaterfall& waterfalls) const override;
    void DealProviderAd() override { m_adsProvider->DealRewards(); }
    AdSchema GetNewAdSchema(Source source) const override;
    bool IsProviderReady() const override;
    void ShowProviderAd(const Callback<>& adShowCalledCallback) override;

    void ListenToProvider();
    void ListenToHouseAds(HouseAds::Notices& notices);
    void ShowRewardAdBlocker();
    void RemoveRewardAdBlocker();
    void CallRewardCallback(VideoResult result);
    void AdLoadedEvent();
    void AdStartedEvent(Source source);
    void AdRewardedEvent(Source source);
    void AdSkippedEvent(Source source);
    void AdShowFailedEvent(const AdError& error, Source source);
    void Fail(VideoResult result);

    Ref<IDelegate> m_delegate;
    Callback<VideoResult> m_adCallback;
    Ref<RewardAdBlocker> m_rewardAdBlocker;
    bool m_isUnderWay = false;
};

} // namespace pw

#pragma once

#include "ads/HouseAds.h"
#include "ads/xpromo/XPromoAd.h"
#include "ads/xpromo/XPromoServer.h"
#include "ads/xpromo/display/DisplayDriverManager.h"
#include "base/json/Json.h"
#include "core/web/WebResourcesManager.h"

#include <array>
#include <memory>
#include <vector>

namespace pw {

class ServerAccess;
struct PlayerDocument;

/// The maker's own adverts. It fetches the campaigns, keeps one chosen advert of each type with its media cached and
/// its stages built, and answers the interstitial and reward-video systems, which ask it before every show whether it
/// may take the slot from the provider.
class XPromoManager : public HouseAds, public XPromoServer::IDelegate, public WebResourcesManager::IDelegate {
public:
    using AdType = XPromoCreativeExtensions::AdType;
    static constexpr const char* SDK_VERSION = "4.9.6";

    /// Before the back-end's cache loads.
    static void RegisterDocuments();

    explicit XPromoManager(ServerAccess& server);
    ~XPromoManager() override;

    bool IsInterstitialAdAvailable() const { return IsAdReady(AdType::INTERSTITIAL); }
    bool IsRewardAdAvailable() const { return IsAdReady(AdType::REWARD); }
    bool CanDisplayInterstitialAd(const AdsProviderBase* provider) const;
    bool CanDisplayRewardAd(const AdsProviderBase* provider) const;
    void ShowInterstitialAd(const std::string& adUniqueId, bool providerNoFill, Callback<> adShowCalledCallback);
    void ShowRewardAd(const std::string& adUniqueId, bool providerNoFill, Callback<> adShowCalledCallback);
    bool IsInterstitialNoFillAllowed() const;
    bool IsRewardNoFillAllowed() const;
    std::string GetDisplayingInterstitialAdId() const { return DisplayingId(AdType::INTERSTITIAL); }
    std::string GetDisplayingRewardAdId() const { return DisplayingId(AdType::REWARD); }
    float GetCurrentLtv() const { return m_lifetimeLtv + m_ltvSinceBoot; }
    void ForceAdSelection(const std::string& campaignID);
    JsonTable GenerateHashTable() const;

    // The face that the ad systems see.
    bool IsAdAvailable(AdFormat format) const override;
    bool CanDisplayAd(AdFormat format, const AdsProviderBase* provider) const override;
    bool IsNoFillAllowed(AdFormat format) const override;
    void ShowAd(AdFormat format, const std::string& adUniqueId, bool providerNoFill,
                Callback<> adShowCalledCallback) override;
    std::string GetDisplayingAdId(AdFormat format) const override;
    bool SimulationMode() const override;
    int GetImpressionsCount() const override;

    void GetXPromoFromServerSuccess(const ResponseObjectHandler& answer) override;
    void GetXPromoCacheFromServer(const ResponseObjectHandler& /*answer*/) override {}
    void GetXPromoFromServerFail() override {}
    void GetWebResourceCacheFinished(const std::string& resourceId, bool succeeded) override;

    // For the tests and the diagnostics.
    const std::vector<std::shared_ptr<XPromoAd>>& Ads(AdType type) const { return m_ads[Slot(type)]; }
    const XPromoAd* SelectedAd(AdType type) const { return m_selectedAds[Slot(type)].get(); }
    bool IsAdReady(AdType type) const;
    bool IsAdCached(AdType type) const;
    bool CanDisplayAd(AdType type, float providerBid) const;
    bool IsDeviceSupported() const { return m_isDeviceSupported; }
    const DisplayDriverManager* RunningDisplay() const { return m_runningDisplay.get(); }

private:
    static std::size_t Slot(AdType type) { return static_cast<std::size_t>(type); }

    void UpdateAdSettings();
    void TryToRequestAds();
    void RequestAds();
    void InitializeXPromoAds(const std::shared_ptr<XPromoStruct>& info,
                             const std::vector<std::shared_ptr<XPromoCreative>>& creatives);
    void CheckDeviceRequirements();
    void SelectAllAds();
    void SelectNextAd(AdType type);
    float TestingProbabilitySum(AdType type) const;
    bool HasOrderedAd(AdType type) const;
    void CacheAd(const XPromoAd& ad);
    void BuildDisplay(const std::shared_ptr<XPromoAd>& ad);
    void AdLoadFailed(const XPromoAd& ad);
    void ClearPreviousAd(AdType type);
    void ShowFullScreenAd(AdType type, const std::string& adUniqueId, bool providerNoFill,
                          Callback<> adShowCalledCallback);
    void SendAdShowFailedEvent(AdType type, const std::string& message, int errorCode);
    void SendStartedEvent(AdType type);
    void LogImpression(const XPromoAd& ad, const std::string& adUniqueId, bool providerNoFill) const;
    void AdDisplayFinished();
    void AdDisplayFailed();
    void AdDisplayClicked();
    void AdDisplaySkipped();
    void SwitchBannersOff();
    void RestoreBanners();
    void OnMaxAdRevenuePaidEvent(const AdInfo& adInfo);
    void OnNewPlayer(const PlayerDocument* player);
    std::string DisplayingId(AdType type) const { return m_displayingAdIDs[Slot(type)]; }

    template <class T>
    using PerType = std::array<T, XPromoCreativeExtensions::AD_TYPE_COUNT>;

    PerType<std::vector<std::shared_ptr<XPromoAd>>> m_ads;
    PerType<std::shared_ptr<XPromoAd>> m_selectedAds;
    PerType<std::unique_ptr<DisplayDriverManager>> m_adDisplayers;
    PerType<std::string> m_displayingAdIDs;
    std::shared_ptr<XPromoAd> m_displayedAd;
    /// The driver of the advert on screen, kept until the next show, since its stages report from inside it.
    std::unique_ptr<DisplayDriverManager> m_runningDisplay;
    bool m_isDeviceSupported = true;
    float m_lifetimeLtv = 0;
    float m_ltvSinceBoot = 0;
    ServerAccess& m_server;
    std::unique_ptr<XPromoServer> m_xpromoServer;
    /// Whether banners were on before a show turned them off; none while no show has them off.
    std::optional<bool> m_bannersBeforeShow;
};

} // namespace pw

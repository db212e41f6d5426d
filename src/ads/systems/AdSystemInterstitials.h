#pragma once

#include "ads/systems/AdsCheckCanShow.h"
#include "ads/systems/FullScreenAdSystem.h"
#include "engine/routines/Routine.h"

#include <memory>

namespace pw {

class ClearInterstitialPopUp;
class Template;

/// Shows an interstitial where the rules allow one. When it is slow to appear, a pop-up lets the player go on.
class AdSystemInterstitials : public FullScreenAdSystem {
public:
    class IDelegate {
    public:
        virtual ~IDelegate() = default;
        virtual std::shared_ptr<Template> GetInterstitialClearPrefab() const = 0;
    };

    static constexpr std::string_view AD_UNIT_TYPE_INTERSTITIAL = "interstitial";
    static constexpr float INTERSTITIAL_CLEAR_POP_UP_WAIT_TIME = 0.5f; // seconds

    AdSystemInterstitials();

    void Initialise(Ref<AdsProviderBase> adsProvider, Ref<HouseAds> houseAds, Ref<IDelegate> del);
    /// Leaves house adverts out of account.
    bool CanShowIntersitial(const std::string& location) const;
    /// Calls back once the advert is over, or at once when there is none. A later request takes the callback's place.
    void TryToShowInterstitial(const std::string& location, Callback<> onFinish);

private:
    std::vector<std::string>
    GetWaterfallFromAdsPlacementProvider(const AdPlacementProviderWaterfall& waterfalls) const override;
    void DealProviderAd() override { m_adsProvider->DealInterstial(); }
    AdSchema GetNewAdSchema(Source source) const override;
    bool IsProviderReady() const override { return m_adsProvider && m_adsProvider->IsInterstitialReady(); }
    void ShowProviderAd(const Callback<>& adShowCalledCallback) override;

    void ListenToProvider();
    void ListenToHouseAds(HouseAds::Notices& notices);
    bool HasProviderAdFor(const std::string& location) const;
    void Refuse(std::string_view cause);
    Routine WaitToShowClearPopUp();
    void ClearInterstitialClearPopUp();
    void CallInterstitialCallback();
    void AdStartedEvent(Source source);
    void AdShowFailedEvent(Source source);
    void AdFinishedEvent(Source source);
    void Fail();

    Ref<IDelegate> m_delegate;
    Callback<> m_adCallback;
    AdsCheckCanShow m_adsCheckCanShow;
    RoutineHandle m_interstitialClearPopUpCoroutine;
    Ref<ClearInterstitialPopUp> m_clearInterstitialPopUp;
};

} // namespace pw

#pragma once

#include "ads/HouseAds.h"
#include "ads/providers/AdsProviderBase.h"
#include "base/Ref.h"
#include "core/analytics/AdSchemas.h"

#include <string>
#include <vector>

namespace pw {

struct AdPlacementProviderWaterfall;

/// What the systems of the three formats share: their sources of adverts, and their reports to analytics.
class AdSystemBase : public Tracked {
public:
    /// Whether a full-screen advert is on screen.
    static bool IsAdShowing() { return *s_isAdShowing; }
    static std::string GenerateUniqueAdId(std::string_view prefix);

    std::string_view SystemName() const { return m_systemName; }
    /// The names of the providers that the current settings want for this format, the best first.
    std::vector<std::string> GetProvidersWaterfall() const;
    virtual void CoreInitialisationCompleted() {}

protected:
    enum class Source { PROVIDER, HOUSE };

    static constexpr const char* BRELVO_XPROMO_ANALYTICS_NAME = "Brelvo";

    explicit AdSystemBase(std::string_view systemName) : m_systemName(systemName) {}

    /// Either source may be none.
    void Initialise(Ref<AdsProviderBase> adsProvider, Ref<HouseAds> houseAds);
    virtual std::vector<std::string>
    GetWaterfallFromAdsPlacementProvider(const AdPlacementProviderWaterfall& waterfalls) const = 0;
    virtual void DealProviderAd() = 0;
    virtual AdSchema GetNewAdSchema(Source source) const = 0;
    virtual void SetAdUniqueIDToSchema(Source /*source*/, AdSchema& /*schema*/) const {}

    static void OnAdStarted() { *s_isAdShowing = true; }
    static void OnAdFinished() { *s_isAdShowing = false; }
    bool IsXPromoSimulationMode() const { return m_houseAds && m_houseAds->SimulationMode(); }
    std::string GetMediatorName(Source source) const;
    void SendCorvaneAdEvent(AdInteraction interaction, Source source) const;
    static void SendAdShowRejectedAnalyticEvent(std::string_view adUnitFormat, std::string_view rejectionCause);

    Ref<AdsProviderBase> m_adsProvider;
    Ref<HouseAds> m_houseAds;

private:
    static inline Static<bool> s_isAdShowing;

    std::string_view m_systemName;
};

} // namespace pw

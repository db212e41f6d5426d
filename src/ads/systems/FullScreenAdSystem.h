#pragma once

#include "ads/systems/AdSystemBase.h"

#include <functional>

namespace pw {

/// What interstitials and reward videos share: each slot is offered to the house adverts, then to the provider, and
/// then to the house adverts again as a filler.
class FullScreenAdSystem : public AdSystemBase {
protected:
    struct Format {
        AdFormat id;
        std::string_view systemName;
        /// The format's names in the events of a refused show and of an unfilled one.
        std::string_view rejectedName;
        std::string_view adUnitType;
        std::string_view houseIdPrefix;
    };

    explicit FullScreenAdSystem(const Format& format) : AdSystemBase(format.systemName), m_format(format) {}

    virtual bool IsProviderReady() const = 0;
    virtual void ShowProviderAd(const Callback<>& adShowCalledCallback) = 0;

    /// When no source takes the slot it reports that, and gives false.
    bool TryShowAd();
    bool IsHouseAdAvailable() const { return m_houseAds && m_houseAds->IsAdAvailable(m_format.id); }
    bool IsSimulated(Source source) const { return source == Source::HOUSE && IsXPromoSimulationMode(); }
    void ReportRejection(std::string_view cause) const {
        SendAdShowRejectedAnalyticEvent(m_format.rejectedName, cause);
    }
    /// Logs what the game's code throws, which must not keep a request from ending.
    static void CallGame(const std::function<void()>& call);

    std::string m_currentAdLocation;

private:
    void SetAdUniqueIDToSchema(Source source, AdSchema& schema) const override;
    bool TryShowXPromoAd(bool noFill);
    bool TryShowProviderAd();
    std::string NewHouseAdId(bool noFill) const;
    Callback<> ShownReport(Source source);

    Format m_format;
};

} // namespace pw

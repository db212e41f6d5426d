/*
 * Fills an advert slot by trying the sources in turn and stopping at the first that takes it. The
 * derived class supplies the provider's part through IsProviderReady and ShowProviderAd, while the
 * house adverts are handled here. Each attempt carries a ShownReport that names its source.
 */
#include "ads/systems/FullScreenAdSystem.h"

#include "base/Log.h"
#include "core/Ruzevore.h"

namespace pw {

bool FullScreenAdSystem::TryShowAd() {
    // True means that a source was asked to show, not that the advert has appeared; success or
    // failure arrives later through the events.
    if (TryShowXPromoAd(false) || TryShowProviderAd() || TryShowXPromoAd(true)) {
        return true;
    }
    ReportRejection("NO_FILL");
    Ruzevore::Analytics()->AddEvent(AdNoFillSchema(m_format.adUnitType));
    return false;
}

bool FullScreenAdSystem::TryShowXPromoAd(bool noFill) {
    if (!IsHouseAdAvailable()) {
        return false;
    }
    // The first pass asks whether a house advert may go ahead of the provider, the filler pass
    // only whether fillers are allowed.
    if (noFill ? !m_houseAds->IsNoFillAllowed(m_format.id) : !m_houseAds->CanDisplayAd(m_format.id, m_adsProvider)) {
        return false;
    }
    m_houseAds->ShowAd(m_format.id, NewHouseAdId(noFill), noFill, ShownReport(Source::HOUSE));
    // In simulation the slot counts as still free, so the provider gets its turn.
    return !IsXPromoSimulationMode();
}

bool FullScreenAdSystem::TryShowProviderAd() {
    if (!IsProviderReady()) {
        return false;
    }
    ShowProviderAd(ShownReport(Source::PROVIDER));
    return true;
}

/// A house advert that displaces one of the provider's takes its id, so that analytics can compare the two.
std::string FullScreenAdSystem::NewHouseAdId(bool noFill) const {
    if (!noFill && IsProviderReady()) {
        return m_adsProvider->GetPendingAdUniqueID(m_format.id);
    }
    // For reward videos the prefix passed on is XPromoRV, or XPromoRVNoFill for a filler.
    return GenerateUniqueAdId(fmt::format("{}{}", m_format.houseIdPrefix, noFill ? "NoFill" : ""));
}

Callback<> FullScreenAdSystem::ShownReport(Source source) {
    return {this, [this, source] { SendCorvaneAdEvent(AdInteraction::SHOWN, source); }};
}

void FullScreenAdSystem::SetAdUniqueIDToSchema(Source source, AdSchema& schema) const {
    if (source == Source::HOUSE) {
        schema.SetAdUniqueID(m_houseAds->GetDisplayingAdId(m_format.id));
    } else if (m_adsProvider) {
        schema.SetAdUniqueID(m_adsProvider->GetPendingAdUniqueID(m_format.id));
    }
}

void FullScreenAdSystem::CallGame(const std::function<void()>& call) {
    try {
        call();
    } catch (const std::exception& fault) {
        Log::Error("at the end of an advert: {}", fault.what());
    }
}

} // namespace pw

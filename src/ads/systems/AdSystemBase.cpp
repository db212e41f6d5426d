/*
 * Holds what the advert systems share: the two sources, the provider waterfall from the settings,
 * and the analytics events. A subclass supplies the schema for its format, and SendCorvaneAdEvent
 * completes it with the ID, the house figures and the interaction before queueing it.
 */
#include "ads/systems/AdSystemBase.h"

#include "core/Ruzevore.h"
#include "core/analytics/GenericEvent.h"
#include "core/utils/Encryption.h"
#include "core/utils/TimeUtils.h"
#include "settings/GameSettings.h"

#include <fmt/format.h>
#include <random>

namespace pw {

// The random salt separates two IDs made with one prefix in the same millisecond. Hashing gives
// them all the same length.
std::string AdSystemBase::GenerateUniqueAdId(std::string_view prefix) {
    std::random_device entropy;
    const int salt = std::uniform_int_distribution<int>()(entropy);
    return Encryption::CalculateMD5Hash(fmt::format("{}{}{}", prefix, TimeUtils::GetEpochTimeMills(), salt));
}

// Empty also when there are no settings or they hold no waterfall, so a caller cannot tell these
// cases from a list with no names.
std::vector<std::string> AdSystemBase::GetProvidersWaterfall() const {
    const auto settings = Ruzevore::GameSettings()->GetGameSettings();
    if (!settings || !settings->adPlacementProviderWaterfall) {
        return {};
    }
    return GetWaterfallFromAdsPlacementProvider(*settings->adPlacementProviderWaterfall);
}

// The provider is stored before DealProviderAd, as an override may use m_adsProvider.
void AdSystemBase::Initialise(Ref<AdsProviderBase> adsProvider, Ref<HouseAds> houseAds) {
    m_adsProvider = adsProvider;
    m_houseAds = houseAds;
    if (m_adsProvider) {
        DealProviderAd();
    }
}

std::string AdSystemBase::GetMediatorName(Source source) const {
    if (source == Source::HOUSE) {
        return BRELVO_XPROMO_ANALYTICS_NAME;
    }
    return m_adsProvider ? m_adsProvider->GetProviderName() : "";
}

// Source::HOUSE requires m_houseAds to be set, because the impressions count is read from it.
void AdSystemBase::SendCorvaneAdEvent(AdInteraction interaction, Source source) const {
    AdSchema schema = GetNewAdSchema(source);
    SetAdUniqueIDToSchema(source, schema);
    if (source == Source::HOUSE) {
        schema.SetSimulated(IsXPromoSimulationMode());
        schema.SetImpressionsCount(m_houseAds->GetImpressionsCount());
    }
    schema.SetInteraction(interaction);
    Ruzevore::Analytics()->AddEvent(schema);
}

void AdSystemBase::SendAdShowRejectedAnalyticEvent(std::string_view adUnitFormat, std::string_view rejectionCause) {
    GenericEvent event;
    event.SetEventName("ad_show_rejected");
    event.SetStringParam(0, adUnitFormat);
    event.SetStringParam(1, rejectionCause);
    // The event is closed as soon as it is opened. A negative key means that there is none to
    // close.
    if (const int key = Ruzevore::Analytics()->AddDebugEventWithKey(std::move(event)); key >= 0) {
        Ruzevore::Analytics()->CloseEventWithKey<GenericEvent>(key);
    }
}

} // namespace pw

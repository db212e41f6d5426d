/*
 * Turns the facts about an advert into the parameters of analytics events. The constructors fill
 * in what is known when the event is made, and AdSchema's setters add the rest before it is sent.
 * Texts mostly go through SetUnlessEmpty, so an unknown one leaves no parameter, while plain
 * numbers and flags are set even when they are zero or false.
 */
#include "core/analytics/AdSchemas.h"

#include "base/EnumNames.h"
#include "base/text/Strings.h"

#include <limits>

namespace pw {

using namespace AnalyticParameterTypes;

AdSchema::AdSchema(std::string eventName, std::string_view mediator, std::string_view location)
    : ClosedSchema(std::move(eventName)) {
    // The mediator is reported as the context, the same parameter that AdImpressionSchema uses for
    // it.
    SetUnlessEmpty(AppAdContext, mediator);
    SetUnlessEmpty(AppAdLocation, location);
}

void AdSchema::SetInteraction(AdInteraction interaction) {
    // The value sent is made from the enumerator's name, SHOWN becoming "shown", so renaming an
    // enumerator changes the data.
    SetDictValue(AppAdType, Strings::ToLower(EnumName(interaction)));
}

// The format is the only detail; with an empty one the event carries just its name.
AdNoFillSchema::AdNoFillSchema(std::string_view adUnitFormat) : ClosedSchema("no_fill") {
    SetUnlessEmpty(AppAdUnitFormat, adUnitFormat);
}

// One list serves all the impression events, so they share their parameters and differ by name. A
// new field in Details must be added here too, or it is never sent.
AdImpressionSchema::AdImpressionSchema(std::string eventName, const Details& details)
    : ClosedSchema(std::move(eventName)) {
    SetUnlessEmpty(AppAdContext, details.mediatorName);
    SetUnlessEmpty(AppAdVersion, details.appVersion);
    SetUnlessEmpty(AppAdUnitID, details.adUnitID);
    SetUnlessEmpty(AppAdUnitName, details.adUnitName);
    SetUnlessEmpty(AppAdUnitFormat, details.adUnitFormat);
    SetUnlessEmpty(AppAdImpressionID, details.impressionID);
    SetUnlessEmpty(AppAdCurrency, details.currency);
    SetUnlessEmpty(AppAdGroupID, details.adGroupID);
    SetUnlessEmpty(AppAdGroupName, details.adGroupName);
    SetUnlessEmpty(AppAdGroupType, details.adGroupType);
    SetUnlessEmpty(AppAdCountry, details.country);
    SetUnlessEmpty(AppAdPrecision, details.precision);
    SetUnlessEmpty(AppAdNetworkName, details.networkName);
    SetUnlessEmpty(AppAdNetworkPlacementID, details.networkPlacementID);
    SetUnlessEmpty(AppAdMopubJson, details.jsonRepresentation);
    SetUnlessEmpty(AppAdUniqueId, details.adUniqueId);
    SetUnlessEmpty(AppCreativeID, details.creativeId);
    // Tests for presence, not for zero: a revenue of 0.0 is sent, a missing one is not. The
    // priority below works alike.
    if (details.publisherRevenue) {
        SetDictValue(AppAdPublisherRevenue, *details.publisherRevenue);
    }
    if (details.adGroupPriority) {
        SetDictValue(AppAdGroupPriority, *details.adGroupPriority);
    }
    if (details.loadTime) {
        // The time is kept in 64 bits but reported only within the range of int: 2147483647 is
        // sent as it is, 2147483648 becomes -1. Compare before any narrowing, or the value would
        // already have wrapped.
        const bool isTooLong = *details.loadTime > std::numeric_limits<int>::max();
        SetDictValue(AppAdLoadTime, isTooLong ? std::int64_t{-1} : *details.loadTime);
    }
}

AdTouchesSchema::AdTouchesSchema(std::string_view adId, std::string_view adUniqueId, std::string_view adData,
                                 int stageIndex, int partitionIndex)
    : ClosedSchema("ad_touches") {
    SetUnlessEmpty(AppAdID, adId);
    SetUnlessEmpty(AppAdUniqueId, adUniqueId);
    SetUnlessEmpty(AppAdData, adData);
    // Indexes start from whatever the caller counts from; 0 is a real value and is sent like any
    // other.
    SetDictValue(AppAdStageIndex, stageIndex);
    SetDictValue(AppAdPartitionIndex, partitionIndex);
}

XPromoAdSchema::XPromoAdSchema(const Details& details) : ClosedSchema("xpromo_impression") {
    SetUnlessEmpty(AppAdType, details.adType);
    SetUnlessEmpty(AppAdUniqueId, details.adUniqueId);
    SetUnlessEmpty(AppCreativeID, details.creativeId);
    SetUnlessEmpty(AppCreativeTargetGameID, details.creativeTargetGameId);
    SetUnlessEmpty(AppCampaignID, details.campaignId);
    SetUnlessEmpty(AppCampaignType, details.campaignType);
    SetUnlessEmpty(AppCampaignTenjinCampaignName, details.attributionCampaignName);
    // From here on the values are set without a check, so a figure left at its default is sent as
    // 0 or false and can't be told from a measured zero.
    SetDictValue(AppCampaignImpressionIndex, details.campaignImpressionIndex);
    SetDictValue(AppAdImpressionsCount, details.impressionsCount);
    SetDictValue(AppCampaignProbability, details.campaignProbability);
    SetDictValue(AppCampaignLtv, details.campaignLifetimeValue);
    SetDictValue(AppCampaignBid, details.campaignBid);
    SetDictValue(AppUserLtv, details.playerLifetimeValue);
    // Sent with every event of this type, so a false states that there was a fill.
    SetDictValue(AppAdNoFill, details.noFill);
    SetDictValue(AppAdSimulation, details.simulated);
}

} // namespace pw

/*
 * Turns the record of one advert into the details that the analytics events are built from, and
 * flushes what is queued. Describe yields nothing for a record without an advert, and
 * SendCustomImpressionData relies on that to send no event.
 */
#include "ads/providers/ImpressionReports.h"

#include "ads/providers/AdsProviderMAX.h"
#include "platform/Platform.h"

namespace pw {

// The match is exact: "LEADER" and "BANNER" both give "banner", while "inter" gives an empty view.
// The views returned point at literals, so they outlive the argument.
std::string_view ImpressionReports::GetAdFormatStandard(std::string_view adFormat) {
    if (adFormat == "INTER") {
        return "interstitial";
    }
    if (adFormat == "REWARDED") {
        return "reward";
    }
    return adFormat == "BANNER" || adFormat == "LEADER" ? "banner" : "";
}

// One ID fills both impressionID and adUniqueId, which ties together the events sent for the same
// advert. The revenue is the service's own figure, so 0 stays 0 here and does not become
// UNKNOWN_REVENUE.
std::optional<AdImpressionSchema::Details> ImpressionReports::Describe(const MAXImpressionDataWrapper& record) {
    const std::optional<AdInfo>& info = record.GetImpressionData();
    if (!info) {
        return std::nullopt;
    }
    return AdImpressionSchema::Details{
        .mediatorName = AdsProviderMAX::PROVIDER_NAME,
        .adUnitID = info->adUnitIdentifier,
        .adUnitFormat = std::string(GetAdFormatStandard(info->adFormat)),
        .impressionID = record.GetAdUniqueID(),
        .currency = "USD",
        .publisherRevenue = info->revenue,
        .country = Platform::Get().adMediation.CountryCode(),
        .precision = info->revenuePrecision,
        .networkName = info->networkName,
        .networkPlacementID = info->networkPlacement,
        .jsonRepresentation = record.GetJsonRepresentation(),
        .adUniqueId = record.GetAdUniqueID(),
        .creativeId = info->creativeIdentifier,
        .loadTime = record.GetLoadDuration(),
    };
}

void ImpressionReports::Flush() {
    Ruzevore::Analytics()->FlushSession();
    Ruzevore::Server()->FlushQueue();
}

} // namespace pw

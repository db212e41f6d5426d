/*
 * Declares the analytics events about adverts as small types over ClosedSchema. Two protected
 * bases, AdSchema and AdImpressionSchema, do the filling in, and each type derived from them
 * supplies little more than the event's name. Code therefore picks a type rather than spelling a
 * name, and the names in the constructors are what the analytics receive. The remaining events
 * stand alone with their own parameters.
 */
#pragma once

#include "core/analytics/BaseSchema.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace pw {

// The events that tell of adverts.

enum class AdInteraction { SHOWN, CLICKED, REWARDED, SKIPPED, CLOSED, FAILED };

/// One thing that happened to an advert.
struct AdSchema : ClosedSchema {
    // Not set by the constructors, so whoever makes the event must call this for it to say what
    // happened.
    void SetInteraction(AdInteraction interaction);
    void SetBidUSD(float bid) { SetDictValue(AnalyticParameterTypes::AppAdBid, bid); }
    // Set even when the name is empty, unlike the unique ID below, which is then left out.
    void SetAdProvider(std::string_view name) { SetDictValue(AnalyticParameterTypes::AppAdProvider, name); }
    void SetAdUniqueID(std::string_view id) { SetUnlessEmpty(AnalyticParameterTypes::AppAdUniqueId, id); }
    void SetSimulated(bool simulated) { SetDictValue(AnalyticParameterTypes::AppAdSimulation, simulated); }
    void SetImpressionsCount(int count) { SetDictValue(AnalyticParameterTypes::AppAdImpressionsCount, count); }

protected:
    // Protected, so that an event is made only through a derived type that fixes its name.
    AdSchema(std::string eventName, std::string_view mediator, std::string_view location);
};

struct AdBannerSchema : AdSchema {
    // A banner has no location: the empty view makes the base leave that parameter out.
    explicit AdBannerSchema(std::string_view mediator) : AdSchema("ad_banner", mediator, {}) {}
};

struct AdInterstitialSchema : AdSchema {
    AdInterstitialSchema(std::string_view mediator, std::string_view location)
        : AdSchema("ad_interstitial", mediator, location) {}
};

struct AdRewardSchema : AdSchema {
    // Takes both arguments as views of the same type, mediator first; swapped ones would compile
    // and be reported under each other's parameter.
    AdRewardSchema(std::string_view mediator, std::string_view location) : AdSchema("ad_reward", mediator, location) {}
};

// Stands apart from AdSchema, so it has no mediator, location or setters for them.
struct AdNoFillSchema : ClosedSchema {
    explicit AdNoFillSchema(std::string_view adUnitFormat);
};

/// One step in the life of a mediated advert, with what it earns.
struct AdImpressionSchema : ClosedSchema {
    /// Whatever is empty is left out.
    struct Details {
        std::string mediatorName;
        std::string appVersion;
        std::string adUnitID;
        std::string adUnitName;
        std::string adUnitFormat;
        std::string impressionID;
        std::string currency;
        // Optional rather than 0 when unknown, so that an advert that earned nothing still reports
        // its 0.
        std::optional<double> publisherRevenue;
        std::string adGroupID;
        std::string adGroupName;
        std::string adGroupType;
        // Optional for the same reason: 0 may be a genuine priority.
        std::optional<int> adGroupPriority;
        std::string country;
        std::string precision;
        std::string networkName;
        std::string networkPlacementID;
        std::string jsonRepresentation;
        std::string adUniqueId;
        std::string creativeId;
        std::optional<std::int64_t> loadTime; // milliseconds
    };

protected:
    // Reads the details during construction and keeps no reference to them, so one Details can
    // serve several events in turn.
    AdImpressionSchema(std::string eventName, const Details& details);
};

// Shares its parameters with the early, paid and error events; only the name tells the steps
// apart.
struct AdImpressionLoadedSchema : AdImpressionSchema {
    explicit AdImpressionLoadedSchema(const Details& details) : AdImpressionSchema("ad_impression_loaded", details) {}
};

/// Sent as the show is asked for.
struct AdImpressionEarlySchema : AdImpressionSchema {
    explicit AdImpressionEarlySchema(const Details& details) : AdImpressionSchema("ad_impression_early", details) {}
};

/// Sent when the advert is paid for.
struct AdImpressionStandardSchema : AdImpressionSchema {
    explicit AdImpressionStandardSchema(const Details& details) : AdImpressionSchema("ad_impression", details) {}
};

// Has no field for the cause of the error: it carries the same details as the other steps.
struct AdImpressionErrorSchema : AdImpressionSchema {
    explicit AdImpressionErrorSchema(const Details& details) : AdImpressionSchema("ad_impression_error", details) {}
};

/// Where the player touched a house advert.
struct AdTouchesSchema : ClosedSchema {
    // Three views in a row and then two ints: the compiler can't catch a wrong order, so check it
    // at the call.
    AdTouchesSchema(std::string_view adId, std::string_view adUniqueId, std::string_view adData, int stageIndex,
                    int partitionIndex);
};

/// The show of a house advert, with the figures that led to its choice.
struct XPromoAdSchema : ClosedSchema {
    struct Details {
        std::string adType;
        std::string adUniqueId;
        std::string creativeId;
        std::string creativeTargetGameId;
        std::string campaignId;
        std::string campaignType;
        std::string attributionCampaignName;
        // The numbers and flags start at zero and false because they are sent whether or not they
        // were filled in; the texts above are left out when empty.
        int campaignImpressionIndex = 0;
        int impressionsCount = 0;
        float campaignProbability = 0;
        float campaignLifetimeValue = 0;
        float campaignBid = 0;
        float playerLifetimeValue = 0;
        bool noFill = false;
        bool simulated = false;
    };

    // Copies what it needs from the details at once, so later changes to them don't reach the
    // event.
    explicit XPromoAdSchema(const Details& details);
};

} // namespace pw

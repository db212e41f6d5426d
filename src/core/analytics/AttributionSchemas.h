/*
 * Builds the events that record a conversion reported to AppsFlyer or Tenjin, and the one for the
 * AppsFlyer start call. A conversion's item name is fixed at construction, and the caller adds
 * description and values before handing the event over, because a closed event is sent as soon as
 * it is added.
 */
#pragma once

#include "core/analytics/BaseSchema.h"

#include <string>
#include <string_view>

namespace pw {

// The events that tell what install attribution has been told.

struct ConversionSchema : ClosedSchema {
    void SetDescription(std::string_view text) { SetDictValue(AnalyticParameterTypes::AppAttributionContext, text); }
    void SetValue(int value) { SetDictValue(AnalyticParameterTypes::AppAttributionValue, value); }
    // Stores the total as given and adds nothing up, so the caller must keep the running sum.
    void SetCummulativeValue(float value) { SetDictValue(AnalyticParameterTypes::AppAttributionCummulative, value); }

protected:
    // Protected, so that a conversion is made through a derived type that supplies the event name.
    ConversionSchema(std::string eventName, std::string_view itemName) : ClosedSchema(std::move(eventName)) {
        SetDictValue(AnalyticParameterTypes::AppAttributionType, itemName);
    }
};

struct AppsFlyerConversionSchema : ConversionSchema {
    explicit AppsFlyerConversionSchema(std::string_view itemName)
        : ConversionSchema("appsflyer_conversion", itemName) {}
};

struct TenjinConversionSchema : ConversionSchema {
    explicit TenjinConversionSchema(std::string_view itemName) : ConversionSchema("tenjin_conversion", itemName) {}
};

struct AppsFlyerStartCalledSchema : ClosedSchema {
    explicit AppsFlyerStartCalledSchema(int gameBootCount) : ClosedSchema("game_appsflyer_start_called") {
        SetDictValue(AnalyticParameterTypes::GameBootCount, gameBootCount);
    }
};

} // namespace pw

#pragma once

#include "core/Ruzevore.h"
#include "core/analytics/AdSchemas.h"

#include <optional>

namespace pw {

class MAXImpressionDataWrapper;

/// How the mediation adapter tells analytics of its adverts.
namespace ImpressionReports {

/// The service's name for a format as analytics spells it; empty for one that is unknown.
std::string_view GetAdFormatStandard(std::string_view adFormat);
/// None for an advert that has not loaded.
std::optional<AdImpressionSchema::Details> Describe(const MAXImpressionDataWrapper& record);
/// Sends everything that waits, so that the report of a paid advert leaves at once.
void Flush();

template <std::derived_from<AdImpressionSchema> T>
void SendCustomImpressionData(const MAXImpressionDataWrapper& record) {
    if (const auto details = Describe(record)) {
        Ruzevore::Analytics()->AddEvent(T(*details));
    }
}

} // namespace ImpressionReports

} // namespace pw

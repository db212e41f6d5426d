#include "settings/analytics/AnalyticsSamplingSettings.h"

#include "serverobjects/KeyMap.h"

namespace pw {

void AnalyticsSamplingSettings::List::AddMappings(KeyMap& keys) const {
    keys.Add("isWhiteList", &List::isWhiteList);
    keys.Add("providers", &List::providers);
    keys.Add("events", &List::events);
}

void AnalyticsSamplingSettings::AddMappings(KeyMap& keys) const {
    keys.Add("veskarMandatoryEvents", &AnalyticsSamplingSettings::veskarMandatoryEvents);
    keys.Add("samplingLists", &AnalyticsSamplingSettings::samplingLists);
}

} // namespace pw

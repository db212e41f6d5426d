/*
 * Copies three lists into the numbered parameters of one event, each list counting from 0, then
 * adds and closes the event.
 */
#include "game/rewards/RewardAnalytics.h"

#include "core/Ruzevore.h"
#include "core/analytics/GenericEvent.h"

namespace pw {

void SendGenericEvent(std::string_view name, const GenericParameters& parameters) {
    GenericEvent event;
    event.SetEventName(name);
    for (int index = 0; const int value : parameters.ints) {
        event.SetIntParam(index++, value);
    }
    for (int index = 0; const std::string& value : parameters.strings) {
        if (!value.empty()) {
            event.SetStringParam(index, value);
        }
        // Advances for an empty string too, so later ones keep their number: with an empty first
        // string, the second still becomes parameter 1.
        ++index;
    }
    for (int index = 0; const bool value : parameters.bools) {
        event.SetBoolParam(index++, value);
    }
    AnalyticsAccess& analytics = *Ruzevore::Analytics();
    analytics.CloseEventWithKey<GenericEvent>(analytics.AddEventWithKey(std::move(event)));
}

} // namespace pw

/*
 * Names a generic event and stores its numbered parameters under generated keys.
 */
#include "core/analytics/GenericEvent.h"

#include <fmt/format.h>

namespace pw {

// The join key stays with the first name: naming it "a" and then "b" sends "b" but joins under
// "a".
void GenericEvent::SetEventName(std::string_view name) {
    m_eventName = name;
    if (m_joinKey.empty()) {
        m_joinKey = name;
    }
}

// Index 3 of type "int" becomes "generic_int_3". Index 5 is dropped without a message.
void GenericEvent::SetParam(std::string_view type, int index, Json value) {
    if (index >= 0 && index < PARAMETERS_OF_EACH_TYPE) {
        m_dataDict.Set(fmt::format("generic_{}_{}", type, index), std::move(value));
    }
}

} // namespace pw

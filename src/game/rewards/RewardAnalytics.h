#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace pw {

/// The numbered parameters of a generic analytics event. An empty string is left out.
struct GenericParameters {
    std::vector<int> ints;
    std::vector<std::string> strings;
    std::vector<bool> bools;
};

/// Opens a generic event and closes it at once, so that it is sent as one finished event.
void SendGenericEvent(std::string_view name, const GenericParameters& parameters);

} // namespace pw

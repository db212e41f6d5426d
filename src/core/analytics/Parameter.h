#pragma once

#include <string_view>

namespace pw {

/// A key of an analytics event, with the one type of value that it takes.
template <class T>
struct Parameter {
    std::string_view name;
};

} // namespace pw

#pragma once

#include <stdexcept>

namespace pw {

/// JSON that a server object cannot read. The message starts with the keys that lead to the place.
class MappingError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace pw

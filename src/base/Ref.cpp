/*
 * Throws an error that names the type, cut from the function signature: "... [T = Car]" gives
 * "Car".
 */
#include "base/Ref.h"

#include <stdexcept>
#include <string_view>

#include <fmt/format.h>

namespace pw {

void ThrowEmptyRef(const char* where) {
    std::string_view type = where;
    type.remove_prefix(type.rfind("= ") + 2);
    type.remove_suffix(1);
    throw std::logic_error(fmt::format("used an empty reference to {}", type));
}

} // namespace pw

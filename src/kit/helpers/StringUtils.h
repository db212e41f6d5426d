#pragma once

#include <string>
#include <string_view>

/// Changes between ways of writing a name.
namespace pw::StringUtils {

/// "myCoolName" becomes "MY_COOL_NAME". White space is dropped.
std::string ConvertToConstCase(std::string_view input);

} // namespace pw::StringUtils

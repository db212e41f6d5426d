/*
 * Splits a name where a capital follows a lower-case letter, then raises the whole of it to
 * capitals.
 */
#include "kit/helpers/StringUtils.h"

#include "base/text/Strings.h"

#include <cctype>
#include <utility>

namespace pw::StringUtils {

std::string ConvertToConstCase(std::string_view input) {
    std::string name;
    bool hasSeenLower = false;
    for (const unsigned char character : input) {
        // The exchange uses the flag up, so a run of capitals gets one underscore: myHTTPName
        // becomes MY_HTTPNAME.
        if (std::isupper(character) && std::exchange(hasSeenLower, false)) {
            name += '_';
        }
        hasSeenLower = hasSeenLower || std::islower(character);
        if (!std::isspace(character)) {
            name += static_cast<char>(character);
        }
    }
    return Strings::ToUpper(name);
}

} // namespace pw::StringUtils

#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Small operations on UTF-8 text. Case and white space are those of ASCII, whatever the locale.
namespace pw::Strings {

std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);
std::string_view Trim(std::string_view text);
/// Keeps empty pieces, so there is always at least one.
std::vector<std::string> Split(std::string_view text, char separator);
std::string Replace(std::string_view text, std::string_view from, std::string_view to);
/// Each UTF-16 code unit outside ASCII becomes "?".
std::string ToAscii(std::string_view text);

inline bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

} // namespace pw::Strings

#pragma once

#include <string>
#include <string_view>

/// All text is UTF-8. These step through it by character.
namespace pw::Utf8 {

inline constexpr char32_t REPLACEMENT = 0xFFFD;

/// Removes the first character of a text that is not empty. A byte that starts none reads as REPLACEMENT.
char32_t TakeFirst(std::string_view& text);
void Append(std::string& text, char32_t character);

} // namespace pw::Utf8

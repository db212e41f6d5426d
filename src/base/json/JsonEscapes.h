#pragma once

#include <string_view>

/// What the encoder and the decoder both know about escapes in strings.
namespace pw::JSON {

/// Each of these characters is written as a backslash and the letter at the same place.
inline constexpr std::string_view ESCAPED_CHARACTERS = "\"\\\b\f\n\r\t";
inline constexpr std::string_view ESCAPE_LETTERS = "\"\\bfnrt";

/// A character from FIRST_PAIRED up is escaped as two UTF-16 units, each of which carries ten of its bits.
inline constexpr char32_t FIRST_PAIRED = 0x10000;
inline constexpr char32_t HIGH_SURROGATE = 0xD800;
inline constexpr char32_t LOW_SURROGATE = 0xDC00;
inline constexpr char32_t SURROGATE_SPAN = 0x400;

} // namespace pw::JSON

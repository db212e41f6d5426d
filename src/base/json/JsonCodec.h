#pragma once

#include "base/json/Json.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

/// JSON text as the back-end reads and writes it. Any thread may call these.
namespace pw::JSON {

/// How deep tables and lists may nest in a text that is decoded.
inline constexpr int MAX_DEPTH = 128;

/// Null when the text is malformed. Whatever follows the first value is ignored. A number with a "." or an "e" is a
/// float; any other is an int where its magnitude allows, else an int64_t.
Json JsonDecode(std::string_view text);
/// Reads the bytes as ASCII, in which every other byte is a question mark.
Json JsonDecode(std::span<const std::uint8_t> bytes);

/// Pure ASCII, with ", " between items and numbers cut to 15 significant digits. None when a number is not finite.
std::optional<std::string> JsonEncode(const Json& value);
/// The same, added to the end of `text`. False, with `text` as it was, when a number is not finite.
bool JsonEncodeTo(std::string& text, const Json& value);

} // namespace pw::JSON

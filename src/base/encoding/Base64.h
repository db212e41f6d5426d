#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The standard alphabet, with padding.
namespace pw::Base64 {

std::string Encode(std::string_view bytes);
/// Skips white space. None when the text is not Base64.
std::optional<std::string> Decode(std::string_view text);

} // namespace pw::Base64

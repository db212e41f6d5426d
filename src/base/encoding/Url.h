#pragma once

#include <string>
#include <string_view>

/// Makes any text safe to place in a URL.
namespace pw::Url {

/// Percent-encodes all but letters, digits and "-._~".
std::string Escape(std::string_view text);
/// As Escape, except that a space becomes "+".
std::string EscapeForm(std::string_view text);

} // namespace pw::Url

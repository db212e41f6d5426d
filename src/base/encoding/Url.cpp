/*
 * Percent-encodes text byte by byte, so a character of several UTF-8 bytes becomes several
 * escapes. The two public functions differ only in what replaces a space.
 */
#include "base/encoding/Url.h"

#include <fmt/format.h>

namespace pw::Url {
namespace {

bool IsUnreserved(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           std::string_view("-._~").find(c) != std::string_view::npos;
}

std::string EscapeWith(std::string_view text, std::string_view space) {
    std::string escaped;
    for (const char c : text) {
        if (IsUnreserved(c)) {
            escaped += c;
        } else if (c == ' ') {
            escaped += space;
        } else {
            // The cast keeps bytes above 0x7F from being negative: 0xC3 gives "%C3".
            fmt::format_to(std::back_inserter(escaped), "%{:02X}", static_cast<unsigned char>(c));
        }
    }
    return escaped;
}

} // namespace

std::string Escape(std::string_view text) {
    return EscapeWith(text, "%20");
}

std::string EscapeForm(std::string_view text) {
    return EscapeWith(text, "+");
}

} // namespace pw::Url

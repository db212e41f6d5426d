/*
 * Decodes and encodes UTF-8 one character at a time. The leading one bits of the first byte give
 * the length of a sequence. The table of lowest characters serves both to reject overlong forms
 * and to choose the length when writing.
 */
#include "base/Utf8.h"

#include <array>
#include <bit>

namespace pw::Utf8 {
namespace {

/// By the length of a sequence, the lowest character that needs that many bytes.
constexpr std::array<char32_t, 5> LOWEST_OF_LENGTH = {0, 0, 0x80, 0x800, 0x10000};
constexpr char32_t HIGHEST = 0x10FFFF;

} // namespace

char32_t TakeFirst(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    const auto length = static_cast<std::size_t>(std::countl_one(lead));
    // Only the lead byte goes before the checks, so after a broken sequence reading resumes at the
    // very next byte.
    text.remove_prefix(1);
    if (length == 0) {
        return lead;
    }
    if (length == 1 || length > 4 || text.size() < length - 1) {
        return REPLACEMENT;
    }
    char32_t character = lead & (0x7FU >> length);
    for (const char byte : text.substr(0, length - 1)) {
        if ((byte & 0xC0) != 0x80) {
            return REPLACEMENT;
        }
        character = (character << 6) | (byte & 0x3F);
    }
    text.remove_prefix(length - 1);
    return character >= LOWEST_OF_LENGTH[length] && character <= HIGHEST ? character : REPLACEMENT;
}

void Append(std::string& text, char32_t character) {
    if (character < LOWEST_OF_LENGTH[2]) {
        text += static_cast<char>(character);
        return;
    }
    const int following = 1 + int{character >= LOWEST_OF_LENGTH[3]} + int{character >= LOWEST_OF_LENGTH[4]};
    // For 0x20AC two bytes follow: the shifted mask ends in 0xE0, the top bits add 2, and the
    // bytes are E2 82 AC.
    text += static_cast<char>((0xFF80U >> following) | (character >> (6 * following)));
    for (int shift = 6 * (following - 1); shift >= 0; shift -= 6) {
        text += static_cast<char>(0x80 | ((character >> shift) & 0x3F));
    }
}

} // namespace pw::Utf8

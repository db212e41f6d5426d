/*
 * Works on text byte by byte, with no locale and no table of characters. Bytes of 0x80 and above
 * pass through everything but ToAscii unchanged, which keeps UTF-8 sequences whole when case is
 * shifted. The results are new strings, except that Trim returns a view into the caller's text, so
 * that text must outlive it.
 */
#include "base/text/Strings.h"

namespace pw::Strings {
namespace {

std::string ShiftLetters(std::string_view text, char fromA, char toA) {
    std::string shifted(text);
    for (char& c : shifted) {
        // Only the 26 letters from fromA are moved: 'c' - 'a' + 'A' gives 'C', while digits and
        // the bytes of "é" stay.
        if (c >= fromA && c < fromA + 26) {
            c = static_cast<char>(c - fromA + toA);
        }
    }
    return shifted;
}

} // namespace

std::string ToUpper(std::string_view text) {
    return ShiftLetters(text, 'a', 'A');
}

std::string ToLower(std::string_view text) {
    return ShiftLetters(text, 'A', 'a');
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view SPACE = " \t\r\n\f\v";
    // Blank text gives npos, which must be clamped to the size because remove_prefix may not go
    // past the end.
    text.remove_prefix(std::min(text.find_first_not_of(SPACE), text.size()));
    // If nothing is left, npos + 1 wraps to 0 and the result is empty.
    return text.substr(0, text.find_last_not_of(SPACE) + 1);
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    // The condition sets end before the step uses it to drop the piece and its separator: "a,,b"
    // gives "a", "" and "b".
    for (std::size_t end = 0; (end = text.find(separator)) != std::string_view::npos; text.remove_prefix(end + 1)) {
        pieces.emplace_back(text.substr(0, end));
    }
    pieces.emplace_back(text);
    return pieces;
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    std::string replaced;
    // An empty from would match at 0 for ever, so it leaves the text as it is. Inserted text is
    // not searched again: replacing "a" by "aa" in "aba" gives "aabaa".
    for (std::size_t at = 0; !from.empty() && (at = text.find(from)) != std::string_view::npos;) {
        replaced.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return replaced.append(text);
}

std::string ToAscii(std::string_view text) {
    std::string ascii;
    for (const unsigned char byte : text) {
        // Continuation bytes, 0x80 to 0xBF, add nothing, so the lead byte alone answers for its
        // character.
        if (byte < 0x80) {
            ascii += static_cast<char>(byte);
        } else if (byte >= 0xC0) {
            // A lead byte from 0xF0 starts a four-byte sequence, which UTF-16 writes as a
            // surrogate pair, hence two marks.
            ascii += byte >= 0xF0 ? "??" : "?";
        }
    }
    return ascii;
}

} // namespace pw::Strings

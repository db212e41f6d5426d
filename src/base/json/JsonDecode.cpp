/*
 * Turns JSON text into a Json value by recursive descent over one shrinking view, m_rest.
 * ReadValue looks at the next token and hands over to the table, list, string or word reader, and
 * the table and list readers call it again for their contents. A failure anywhere travels up as an
 * empty optional, so no partial document gets out: JsonDecode then gives Json(), the same result
 * as for the text "null". The byte overload first makes its input plain ASCII.
 */
#include "base/ParseNumber.h"
#include "base/Utf8.h"
#include "base/json/JsonCodec.h"
#include "base/json/JsonEscapes.h"

#include <algorithm>
#include <charconv>
#include <limits>

namespace pw::JSON {
namespace {

/// Consumes a text from its front. Each Read gives none when the text is malformed there.
class Decoder {
public:
    explicit Decoder(std::string_view text) : m_rest(text) {}

    std::optional<Json> ReadValue(int depth) {
        // This first TakeToken skips white space even when it finds no brace, which is why the
        // checks further down can look straight at the front of m_rest.
        if (TakeToken("{")) {
            // Each level of nesting is a level of recursion, so the depth check bounds the stack
            // that a text can use.
            return depth < MAX_DEPTH ? ReadTable(depth + 1) : std::nullopt;
        }
        if (TakeToken("[")) {
            return depth < MAX_DEPTH ? ReadList(depth + 1) : std::nullopt;
        }
        if (m_rest.starts_with('"')) {
            std::optional<std::string> text = ReadString();
            return text ? std::optional<Json>(std::move(*text)) : std::nullopt;
        }
        return ReadWordOrNumber();
    }

private:
    std::optional<Json> ReadTable(int depth) {
        JsonTable table;
        while (!TakeToken("}")) {
            // A comma is wanted before every entry but the first, and a key must follow it. So
            // "{,}" and a trailing comma as in {"a":1,} both fail.
            std::optional<std::string> key = table.empty() || TakeToken(",") ? ReadString() : std::nullopt;
            std::optional<Json> value = key && TakeToken(":") ? ReadValue(depth) : std::nullopt;
            if (!key || !value) {
                return std::nullopt;
            }
            table.Set(std::move(*key), std::move(*value));
        }
        return table;
    }

    std::optional<Json> ReadList(int depth) {
        JsonList list;
        while (!TakeToken("]")) {
            std::optional<Json> value = list.empty() || TakeToken(",") ? ReadValue(depth) : std::nullopt;
            if (!value) {
                return std::nullopt;
            }
            list.push_back(std::move(*value));
        }
        return list;
    }

    std::optional<std::string> ReadString() {
        if (!TakeToken("\"")) {
            return std::nullopt;
        }
        std::string text(TakePlainText());
        // Take and not TakeToken, because spaces inside a string belong to it. An unterminated
        // string also ends here: m_rest is empty, ReadEscape finds nothing and the string fails.
        while (!Take("\"")) {
            const std::optional<char32_t> character = ReadEscape();
            if (!character) {
                return std::nullopt;
            }
            Utf8::Append(text, *character);
            text += TakePlainText();
        }
        return text;
    }

    std::optional<char32_t> ReadEscape() {
        if (const std::optional<char32_t> unit = ReadUnit()) {
            return JoinSurrogates(*unit);
        }
        // The slash stands apart from the shared tables because the encoder uses them too and
        // would start to escape slashes.
        if (Take("\\/")) {
            return '/';
        }
        const std::string_view escape = TakeUpTo(2);
        // The position of the letter selects the character: "n" is at 4 in ESCAPE_LETTERS, and so
        // is the line feed in ESCAPED_CHARACTERS. An unknown letter gives npos, which fails the
        // size check below.
        const std::size_t index = escape.size() == 2 ? ESCAPE_LETTERS.find(escape[1]) : std::string_view::npos;
        return index < ESCAPED_CHARACTERS.size() ? std::optional<char32_t>(ESCAPED_CHARACTERS[index]) : std::nullopt;
    }

    /// A backslash, a "u" and four hexadecimal digits. Consumes nothing when they are not there.
    std::optional<char32_t> ReadUnit() {
        constexpr std::size_t LENGTH = 6;
        if (m_rest.size() < LENGTH || !m_rest.starts_with("\\u")) {
            return std::nullopt;
        }
        std::uint16_t unit = 0;
        // Parsing stops at the first character that is no hexadecimal digit, so only an end
        // pointer past all four proves the unit whole.
        if (std::from_chars(m_rest.data() + 2, m_rest.data() + LENGTH, unit, 16).ptr != m_rest.data() + LENGTH) {
            return std::nullopt;
        }
        m_rest.remove_prefix(LENGTH);
        return unit;
    }

    // Reads ahead on a copy and commits it only when both halves fit, so a unit that is no partner
    // stays in the text to be read by itself. D83D then DE00 gives high 0x3D and low 0x200, hence
    // 0x10000 + 0xF400 + 0x200 = 0x1F600.
    char32_t JoinSurrogates(char32_t first) {
        Decoder ahead = *this;
        const char32_t high = first - HIGH_SURROGATE;
        const char32_t low = ahead.ReadUnit().value_or(0) - LOW_SURROGATE;
        // The subtractions are unsigned, so a unit below its range wraps to a huge number and one
        // comparison covers both sides.
        if (high >= SURROGATE_SPAN || low >= SURROGATE_SPAN) {
            return first;
        }
        *this = ahead;
        return FIRST_PAIRED + high * SURROGATE_SPAN + low;
    }

    std::optional<Json> ReadWordOrNumber() {
        if (Take("true")) {
            return Json(true);
        }
        if (Take("false")) {
            return Json(false);
        }
        if (Take("null")) {
            return Json();
        }
        return m_rest.starts_with('+') || m_rest.starts_with('.') ? std::nullopt : ReadNumber();
    }

    std::optional<Json> ReadNumber() {
        const std::string_view text = TakeUpTo(m_rest.find_first_not_of("0123456789+-.eE"));
        if (text.find_first_of(".e") != std::string_view::npos) {
            const std::optional<float> number = ParseNumber<float>(text);
            return number ? std::optional<Json>(*number) : std::nullopt;
        }
        const std::optional<std::int64_t> number = ParseNumber<std::int64_t>(text);
        if (!number) {
            return std::nullopt;
        }
        constexpr std::size_t LONGEST_INT_TEXT = 11;
        constexpr int LARGEST_INT = std::numeric_limits<int>::max();
        // "-2147483647" has 11 characters. The range is symmetric, so -2147483648 stays a 64-bit
        // value.
        const bool isNarrow = text.size() <= LONGEST_INT_TEXT && *number >= -LARGEST_INT && *number <= LARGEST_INT;
        return isNarrow ? Json(static_cast<int>(*number)) : Json(*number);
    }

    std::string_view TakePlainText() { return TakeUpTo(m_rest.find_first_of("\"\\")); }

    bool TakeToken(std::string_view token) {
        TakeUpTo(m_rest.find_first_not_of(" \t\n\r"));
        return Take(token);
    }

    bool Take(std::string_view prefix) { return m_rest.starts_with(prefix) && !TakeUpTo(prefix.size()).empty(); }

    std::string_view TakeUpTo(std::size_t end) {
        const std::string_view taken = m_rest.substr(0, end);
        // Drops the size taken and not end, since end may be npos, which means all that is left.
        m_rest.remove_prefix(taken.size());
        return taken;
    }

    std::string_view m_rest;
};

} // namespace

Json JsonDecode(std::string_view text) {
    return Decoder(text).ReadValue(0).value_or(Json());
}

Json JsonDecode(std::span<const std::uint8_t> bytes) {
    std::string text(bytes.begin(), bytes.end());
    std::ranges::replace_if(text, [](unsigned char byte) { return byte > 0x7F; }, '?');
    return JsonDecode(text);
}

} // namespace pw::JSON

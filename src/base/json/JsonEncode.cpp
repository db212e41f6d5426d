/*
 * Writes a Json value as text, appending to a string that the caller owns. WriteValue picks a
 * writer by the kind of value, and tables and lists call back into it for their contents. Strings
 * come out as pure ASCII, with everything else escaped. A number that is not finite only clears
 * m_isValid while writing goes on; Encode checks the flag at the end and cuts the string back to
 * its old length.
 */
#include "base/Utf8.h"
#include "base/json/JsonCodec.h"
#include "base/json/JsonEscapes.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <utility>

#include <fmt/format.h>

namespace pw::JSON {
namespace {

/// Plain ASCII that stands for itself, which is most of any text, is copied a run at a time.
bool IsPlain(char character) {
    // Bytes above 0x7F fail whether char is signed or not: they are either negative or greater
    // than '~'.
    return character >= ' ' && character <= '~' && character != '"' && character != '\\';
}

class Encoder {
public:
    explicit Encoder(std::string& text) : m_text(text) {}

    // Callable only on a temporary, because m_isValid is never set back to true: an encoder serves
    // for one value.
    bool Encode(const Json& value) && {
        const std::size_t start = m_text.size();
        WriteValue(value);
        if (!m_isValid) {
            m_text.resize(start);
        }
        return m_isValid;
    }

private:
    void WriteValue(const Json& value) {
        if (const std::optional<double> number = value.Number()) {
            WriteNumber(*number);
        } else if (value.Is<std::string>()) {
            WriteString(value.Text());
        } else if (value.Is<JsonTable>()) {
            WriteTable(value.Table());
        } else if (value.Is<JsonList>()) {
            WriteList(value.List());
        } else if (value.Is<bool>()) {
            m_text += value.Or(false) ? "true" : "false";
        } else {
            m_text += "null";
        }
    }

    void WriteTable(const JsonTable& table) {
        m_text += '{';
        for (std::string_view separator; const auto& [key, value] : table) {
            // The exchange yields the empty separator the first time and ", " from then on, so no
            // comma leads or trails.
            m_text += std::exchange(separator, ", ");
            WriteString(key);
            m_text += ':';
            WriteValue(value);
        }
        m_text += '}';
    }

    void WriteList(const JsonList& list) {
        m_text += '[';
        for (std::string_view separator; const Json& value : list) {
            m_text += std::exchange(separator, ", ");
            WriteValue(value);
        }
        m_text += ']';
    }

    void WriteNumber(double number) {
        m_isValid = m_isValid && std::isfinite(number);
        std::string text = fmt::format("{:.15G}", number);
        // The decoder takes a capital exponent only after a point.
        if (const std::size_t mark = text.find_first_of(".E"); mark != std::string::npos && text[mark] == 'E') {
            text.insert(mark, ".0");
        }
        m_text += text;
    }

    void WriteString(std::string_view text) {
        m_text += '"';
        while (!text.empty()) {
            // Whatever stops the run is a quote, a backslash, a control character or a byte beyond
            // '~', and the code below deals with exactly one such character before the next run.
            const std::size_t run = std::ranges::find_if_not(text, IsPlain) - text.begin();
            m_text.append(text.substr(0, run));
            text.remove_prefix(run);
            if (text.empty()) {
                break;
            }
            if (const std::size_t index = ESCAPED_CHARACTERS.find(text.front()); index != std::string_view::npos) {
                m_text += {'\\', ESCAPE_LETTERS[index]};
                text.remove_prefix(1);
            } else {
                // The loop ends only because TakeFirst shortens text as it reads.
                WriteCharacter(Utf8::TakeFirst(text));
            }
        }
        m_text += '"';
    }

    void WriteCharacter(char32_t character) {
        if (character >= ' ' && character <= '~') {
            m_text += static_cast<char>(character);
        } else if (character >= FIRST_PAIRED) {
            WriteUnit(HIGH_SURROGATE + (character - FIRST_PAIRED) / SURROGATE_SPAN);
            WriteUnit(LOW_SURROGATE + (character - FIRST_PAIRED) % SURROGATE_SPAN);
        } else {
            WriteUnit(character);
        }
    }

    void WriteUnit(std::uint32_t unit) { fmt::format_to(std::back_inserter(m_text), "\\u{:04x}", unit); }

    std::string& m_text;
    bool m_isValid = true;
};

} // namespace

std::optional<std::string> JsonEncode(const Json& value) {
    // Room for most documents, so that the text seldom moves while it grows.
    constexpr std::size_t CAPACITY = 2000;
    std::string text;
    text.reserve(CAPACITY);
    return JsonEncodeTo(text, value) ? std::optional(std::move(text)) : std::nullopt;
}

// Text already in the string is kept, on success and on failure alike.
bool JsonEncodeTo(std::string& text, const Json& value) {
    return Encoder(text).Encode(value);
}

} // namespace pw::JSON

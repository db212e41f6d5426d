/*
 * Splits marked-up text into characters and a style for each. Parse offers each bracketed piece to
 * OpenTags, which either changes its state or refuses it; a refused piece stays in the text, and
 * each character copies the style that holds at that moment.
 */
#include "engine/ui/text/RichText.h"

#include "base/ParseNumber.h"
#include "base/Utf8.h"

namespace pw {
namespace {

std::optional<float> ParsePercentage(std::string_view text) {
    const auto percent = text.ends_with('%') ? ParseNumber<float>(text.substr(0, text.size() - 1)) : std::nullopt;
    // An empty optional is not greater than 0, so this one test refuses a missing percent sign, a
    // bad number, zero and negatives. "120%" gives 1.2.
    return percent > 0.0f ? std::optional(*percent / 100) : std::nullopt;
}

/// The tags that are open at one place in a text.
class OpenTags {
public:
    /// False when this is not a tag that we know.
    bool Apply(std::string_view tag) {
        // Bold and italic are switches, not counts: one closing tag ends them however often they
        // were opened, and a stray one is still taken out.
        if (tag == "b" || tag == "/b") {
            m_bold = tag == "b";
        } else if (tag == "i" || tag == "/i") {
            m_italic = tag == "i";
        } else if (tag.starts_with("color=")) {
            return Open(m_colors, Color::Parse(tag.substr(tag.find('=') + 1)));
        } else if (tag.starts_with("size=")) {
            return Open(m_scales, ParsePercentage(tag.substr(tag.find('=') + 1)));
        } else {
            // A closing tag with nothing open is refused and so remains visible.
            return (tag == "/color" && Close(m_colors)) || (tag == "/size" && Close(m_scales));
        }
        return true;
    }

    CharacterStyle Style() const {
        return {.color = m_colors.empty() ? std::nullopt : std::optional(m_colors.back()),
                .scale = m_scales.empty() ? 1 : m_scales.back(),
                .bold = m_bold,
                .italic = m_italic};
    }

private:
    template <class T>
    static bool Open(std::vector<T>& stack, std::optional<T> value) {
        if (value) {
            stack.push_back(*value);
        }
        return value.has_value();
    }

    static bool Close(auto& stack) {
        if (stack.empty()) {
            return false;
        }
        stack.pop_back();
        return true;
    }

    std::vector<Color> m_colors;
    std::vector<float> m_scales;
    bool m_bold = false;
    bool m_italic = false;
};

} // namespace

RichText RichText::Parse(std::string_view text) {
    RichText result;
    OpenTags tags;
    while (!text.empty()) {
        const std::size_t tagEnd = text.front() == '<' ? text.find('>') : std::string_view::npos;
        if (tagEnd != std::string_view::npos && tags.Apply(text.substr(1, tagEnd - 1))) {
            text.remove_prefix(tagEnd + 1);
        } else {
            // After a refused tag only the "<" is taken, and the search resumes right behind it:
            // "<<b>x" becomes "<x" with a bold x.
            result.characters += Utf8::TakeFirst(text);
            result.styles.push_back(tags.Style());
        }
    }
    return result;
}

RichText RichText::Plain(std::string_view text) {
    RichText result;
    while (!text.empty()) {
        result.characters += Utf8::TakeFirst(text);
    }
    // Keeps one style for each character, all with the defaults.
    result.styles.resize(result.characters.size());
    return result;
}

} // namespace pw

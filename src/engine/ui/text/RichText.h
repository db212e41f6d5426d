#pragma once

#include "base/math/Color.h"

#include <string>
#include <string_view>
#include <vector>

namespace pw {

/// What the tags around a character ask for.
struct CharacterStyle {
    std::optional<Color> color;
    float scale = 1;
    bool bold = false;
    bool italic = false;
};

/// A text with its tags taken out: <b>, <i>, <color=#rrggbb> and <size=120%>, each with its closing tag. Anything else
/// between angle brackets is ordinary text.
struct RichText {
    std::u32string characters;
    std::vector<CharacterStyle> styles; // one for each character

    static RichText Parse(std::string_view text);
    static RichText Plain(std::string_view text);
};

} // namespace pw

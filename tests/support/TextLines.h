#pragma once

#include "engine/ui/text/RichText.h"
#include "engine/ui/text/TextLayout.h"

#include <string_view>
#include <vector>

namespace pw {

/// How many words a text that was set as placed has on each of its lines.
inline std::vector<std::size_t> WordsPerLine(std::string_view text, const PlacedText& placed) {
    const std::u32string characters = RichText::Parse(text).characters;
    std::vector<std::size_t> words;
    for (std::size_t i = 0; i < placed.lineStarts.size(); ++i) {
        const std::size_t end = i + 1 < placed.lineStarts.size() ? placed.lineStarts[i + 1] : characters.size();
        words.push_back(0);
        for (std::size_t c = placed.lineStarts[i]; c < end; ++c) {
            const bool startsWord = characters[c] > U' ' && (c == placed.lineStarts[i] || characters[c - 1] <= U' ');
            words.back() += startsWord ? 1 : 0;
        }
    }
    return words;
}

} // namespace pw

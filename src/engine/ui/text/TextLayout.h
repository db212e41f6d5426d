#pragma once

#include "base/math/Geometry.h"
#include "engine/ui/text/Font.h"
#include "engine/ui/text/RichText.h"

#include <optional>
#include <vector>

namespace pw {

/// How a text is set in its box.
struct TextFormat {
    float size = 42;
    float minSize = 42;       // a text that does not fit shrinks as far as this
    float lineSpacing = 1.2f; // ems
    Vec2 alignment{0.5f};     // (0, 0) is bottom left
    bool wrap = true;
    /// With wrap: a paragraph keeps the number of lines that it needs, but they come out as near one length as the
    /// breaks allow, and a line of one word, above all the last, is avoided where there are words enough.
    bool balance = false;
};

struct PlacedGlyph {
    std::uint32_t id = 0;
    Vec2 origin; // on the baseline
    float size = 0;
    CharacterStyle style;
};

struct PlacedText {
    std::vector<PlacedGlyph> glyphs;
    float size = 0; // after fitting
    int lineCount = 0;
    std::vector<std::size_t> lineStarts; // the index of the character that begins each line
    bool overflows = false;
};

/// A text that is shaped once, and can then be measured and set in any box at any size. Lines are centred on their
/// capitals, so that a caption sits in the middle of its button whether or not it has descenders.
class TextLayout {
public:
    TextLayout() = default;
    TextLayout(const Font& font, const RichText& text);

    /// The room that the text takes at its full size, given a width to wrap at.
    Vec2 Measure(const TextFormat& format, float width) const;
    PlacedText Place(const TextFormat& format, const Rect& box) const;

private:
    enum class Kind { LETTER, BREAKS_AFTER, SPACE, NEW_LINE };

    struct Glyph {
        ShapedGlyph shape;
        CharacterStyle style;
        Kind kind = Kind::LETTER;
    };

    /// Lengths are in ems.
    struct Line {
        std::size_t begin = 0;
        std::size_t end = 0;
        float width = 0;
        float scale = 1; // of its largest glyph
        bool splitsWord = false;
    };

    static Kind KindOf(char32_t character);
    static bool IsVisible(Kind kind) { return kind == Kind::LETTER || kind == Kind::BREAKS_AFTER; }
    static Vec2 Extent(std::span<const Line> lines, const TextFormat& format);

    /// Widens a line to take in a glyph that ends at pen.
    static void AddToLine(const Glyph& glyph, float pen, Line& line);

    Line TakeLine(std::size_t begin, float maxWidth) const;
    std::vector<Line> BreakLines(const TextFormat& format, float size, float width) const;
    void Balance(std::vector<Line>& lines, float maxWidth) const;
    /// The glyphs from begin to end set in count lines, each at most maxWidth wide; none when they cannot be.
    std::optional<std::vector<Line>> BalancedLines(std::size_t begin, std::size_t end, std::size_t count,
                                                   float maxWidth) const;
    /// Where a line may begin within the glyphs from begin to end, with begin first and end last.
    std::vector<std::size_t> BreakPoints(std::size_t begin, std::size_t end) const;
    bool Fits(const TextFormat& format, float size, Vec2 room) const;
    float BestSize(const TextFormat& format, Vec2 room) const;
    void PlaceLine(const Line& line, Vec2 pen, PlacedText& text) const;

    std::vector<Glyph> m_glyphs;
    float m_capHeight = 0;
};

} // namespace pw

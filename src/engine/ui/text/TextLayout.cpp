/*
 * Breaks shaped glyphs into lines and places them in a box. The constructor fixes the glyphs and
 * their advances in ems; sizes enter later, so one layout can be tried at many. Place searches for
 * a size, breaks the lines greedily with TakeLine, evens them out if asked, and then sets each
 * line from the top down. Line widths are in ems throughout, and are multiplied by the size only
 * at the end.
 */
#include "engine/ui/text/TextLayout.h"

#include <limits>

namespace pw {
namespace {

constexpr float BOLD_EXTRA_ADVANCE = 0.03f;
constexpr float FIT_TOLERANCE = 1e-3f; // ems; lets a text fit a box that was sized by measuring it

/// What a way of breaking a paragraph costs the reader; the cheapest is chosen. A word alone on the last line is the
/// worst, then any line of one word, and then lines of unequal length.
struct Unevenness {
    int lonelyLast = 0;
    int lonely = 0;
    float squares = 0; // the sum of the squares of the lines' widths: for a given total, least when they are equal

    // Compares the members in the order of their declaration, so that order is the ranking:
    // squares matter only when both counts are equal.
    auto operator<=>(const Unevenness&) const = default;
};

} // namespace

TextLayout::TextLayout(const Font& font, const RichText& text) : m_capHeight(font.GetCapHeight()) {
    for (ShapedGlyph shape : font.Shape(text.characters)) {
        const CharacterStyle& style = text.styles[shape.character];
        // The tag's scale is part of the advance from here on: 0.5 in bold at 120% becomes 0.636.
        // The offset is left unscaled.
        shape.advance = (shape.advance + (style.bold ? BOLD_EXTRA_ADVANCE : 0)) * style.scale;
        m_glyphs.push_back({shape, style, KindOf(text.characters[shape.character])});
    }
}

Vec2 TextLayout::Measure(const TextFormat& format, float width) const {
    return Extent(BreakLines(format, format.size, width), format) * format.size;
}

PlacedText TextLayout::Place(const TextFormat& format, const Rect& box) const {
    const float size = BestSize(format, box.Size());
    const std::vector<Line> lines = BreakLines(format, size, box.Size().x);
    // Checked again because BestSize may return the minimum size without it fitting.
    PlacedText text{
        .size = size, .lineCount = static_cast<int>(lines.size()), .overflows = !Fits(format, size, box.Size())};
    for (const Line& line : lines) {
        text.lineStarts.push_back(m_glyphs[line.begin].shape.character);
    }

    // An alignment of 1 is the top and 0 the bottom. Centred text 60 high in a box of 100 starts
    // 20 below the top.
    float top = box.max.y - (box.Size().y - Extent(lines, format).y * size) * (1 - format.alignment.y);
    for (const Line& line : lines) {
        const float height = format.lineSpacing * line.scale * size;
        const float left = box.min.x + (box.Size().x - line.width * size) * format.alignment.x;
        // Centres the capitals in the line's height: with a height of 24 and capitals of 14, the
        // baseline is 19 down, which leaves 5 above and 5 below.
        PlaceLine(line, {left, top - (height + m_capHeight * line.scale * size) / 2}, text);
        top -= height;
    }
    return text;
}

TextLayout::Kind TextLayout::KindOf(char32_t character) {
    if (character == U'\n') {
        return Kind::NEW_LINE;
    }
    if (character <= U' ') {
        return Kind::SPACE;
    }
    // These characters let a line end after them without a space.
    const bool isJapaneseOrChinese = character >= 0x3000 && character < 0xa000;
    return isJapaneseOrChinese ? Kind::BREAKS_AFTER : Kind::LETTER;
}

Vec2 TextLayout::Extent(std::span<const Line> lines, const TextFormat& format) {
    Vec2 extent(0);
    for (const Line& line : lines) {
        extent = {std::max(extent.x, line.width), extent.y + line.scale * format.lineSpacing};
    }
    return extent;
}

// Takes as many glyphs as fit, then steps back to the last place that allows a break. With a width
// of 5 and advances of 1, "ab cdef" ends after the space, while "abcdefg" is cut after the e and
// marked as split.
TextLayout::Line TextLayout::TakeLine(std::size_t begin, float maxWidth) const {
    Line line{.begin = begin, .end = begin};
    std::optional<Line> lastBreak;
    float pen = 0;
    while (line.end < m_glyphs.size()) {
        const Glyph& glyph = m_glyphs[line.end];
        pen += glyph.shape.advance;
        // The first glyph is accepted even when it is too wide; without that the line would be
        // empty and BreakLines would never advance.
        if (IsVisible(glyph.kind) && pen > maxWidth && line.end > begin) {
            line.splitsWord = true;
            // lastBreak was copied before the flag was set, so only a cut inside a word carries
            // it.
            return lastBreak.value_or(line);
        }
        AddToLine(glyph, pen, line);
        ++line.end;
        // The line break belongs to the line that it ends, and Balance finds the ends of
        // paragraphs by it.
        if (glyph.kind == Kind::NEW_LINE) {
            break;
        }
        if (glyph.kind != Kind::LETTER) {
            lastBreak = line;
        }
    }
    return line;
}

std::vector<TextLayout::Line> TextLayout::BreakLines(const TextFormat& format, float size, float width) const {
    // Turns the width into ems: 200 at size 40 is 5. Without wrapping, or at size 0, only line
    // breaks end a line.
    const float maxWidth = format.wrap && size > 0 ? width / size + FIT_TOLERANCE : std::numeric_limits<float>::max();
    std::vector<Line> lines;
    for (std::size_t next = 0; next < m_glyphs.size(); next = lines.back().end) {
        lines.push_back(TakeLine(next, maxWidth));
    }
    if (format.balance) {
        Balance(lines, maxWidth);
    }
    return lines;
}

// Handles each paragraph on its own, and keeps its number of lines, so balancing never makes the
// text taller by adding one. The greedy lines stay when nothing better can be found.
void TextLayout::Balance(std::vector<Line>& lines, float maxWidth) const {
    std::vector<Line> balanced;
    for (std::size_t first = 0; first < lines.size();) {
        std::size_t last = first;
        while (last + 1 < lines.size() && m_glyphs[lines[last].end - 1].kind != Kind::NEW_LINE) {
            ++last;
        }
        const std::span<const Line> paragraph = std::span(lines).subspan(first, last + 1 - first);
        // A paragraph with a word split across lines has no better breaks to offer.
        std::optional<std::vector<Line>> even;
        if (paragraph.size() > 1 && std::ranges::none_of(paragraph, &Line::splitsWord)) {
            even = BalancedLines(paragraph.front().begin, paragraph.back().end, paragraph.size(), maxWidth);
        }
        const std::span<const Line> chosen = even ? std::span<const Line>(*even) : paragraph;
        balanced.insert(balanced.end(), chosen.begin(), chosen.end());
        first = last + 1;
    }
    lines = std::move(balanced);
}

// Finds the cheapest set of exactly count lines by dynamic programming over the break points.
// Leaving spaces aside, pieces of 4, 1, 1 and 4 in two lines of at most 8 break greedily into 6
// and 4, with a lonely last piece; here they become 5 and 5.
std::optional<std::vector<TextLayout::Line>> TextLayout::BalancedLines(std::size_t begin, std::size_t end,
                                                                       std::size_t count, float maxWidth) const {
    const std::vector<std::size_t> points = BreakPoints(begin, end);
    const std::size_t last = points.size() - 1;

    // fitting[i][j] is the line from points[i] to points[j], when it is narrow enough.
    std::vector<std::vector<std::optional<Line>>> fitting(points.size(),
                                                          std::vector<std::optional<Line>>(points.size()));
    for (std::size_t i = 0; i < last; ++i) {
        Line line{.begin = points[i], .end = points[i]};
        float pen = 0;
        for (std::size_t j = i + 1; j <= last; ++j) {
            for (; line.end < points[j]; ++line.end) {
                pen += m_glyphs[line.end].shape.advance;
                AddToLine(m_glyphs[line.end], pen, line);
            }
            // Adding pieces only widens the line, so later ends cannot fit either.
            if (line.width > maxWidth) {
                break;
            }
            fitting[i][j] = line;
        }
    }

    // cheapest[k][j] is the cheapest way of setting the glyphs before points[j] in k lines, and where its last begins.
    using Choice = std::pair<Unevenness, std::size_t>;
    std::vector<std::vector<std::optional<Choice>>> cheapest(count + 1,
                                                             std::vector<std::optional<Choice>>(points.size()));
    // No glyphs in no lines costs nothing. The other entries start empty, which means impossible.
    cheapest[0][0] = Choice{};
    for (std::size_t k = 1; k <= count; ++k) {
        for (std::size_t j = 1; j <= last; ++j) {
            // Each line holds at least one piece, so the k - 1 lines before this one reach at
            // least points[k - 1].
            for (std::size_t i = k - 1; i < j; ++i) {
                if (!cheapest[k - 1][i] || !fitting[i][j]) {
                    continue;
                }
                Unevenness cost = cheapest[k - 1][i]->first;
                // Neighbouring break points have a single piece between them.
                const bool lonely = j == i + 1;
                cost.lonely += lonely ? 1 : 0;
                cost.lonelyLast += lonely && j == last ? 1 : 0;
                cost.squares += fitting[i][j]->width * fitting[i][j]->width;
                if (!cheapest[k][j] || cost < cheapest[k][j]->first) {
                    cheapest[k][j] = Choice{cost, i};
                }
            }
        }
    }
    if (!cheapest[count][last]) {
        return std::nullopt;
    }
    std::vector<Line> lines(count);
    // Walks back from the end: where a line begins is where the one before it ends.
    for (std::size_t k = count, j = last; k > 0; --k) {
        const std::size_t i = cheapest[k][j]->second;
        lines[k - 1] = *fitting[i][j];
        j = i;
    }
    return lines;
}

std::vector<std::size_t> TextLayout::BreakPoints(std::size_t begin, std::size_t end) const {
    std::vector<std::size_t> points{begin};
    for (std::size_t i = begin + 1; i < end; ++i) {
        const Kind before = m_glyphs[i - 1].kind;
        // A run of spaces gives one point, behind its last space, so spaces stay with the word
        // before them: "a  b" breaks at 0, 3 and 4.
        if ((before == Kind::SPACE || before == Kind::BREAKS_AFTER) && IsVisible(m_glyphs[i].kind)) {
            points.push_back(i);
        }
    }
    points.push_back(end);
    return points;
}

bool TextLayout::Fits(const TextFormat& format, float size, Vec2 room) const {
    const std::vector<Line> lines = BreakLines(format, size, room.x);
    // The extra spacing above the first line and below the last need not fit: two lines at a
    // spacing of 1.2 need 2.2 ems, not 2.4.
    const Vec2 outerLeading(0, std::max(format.lineSpacing - 1, 0.0f));
    // Taken off twice, because BreakLines already lets a line be wider than the room by one
    // tolerance.
    const Vec2 needed = (Extent(lines, format) - outerLeading - 2 * FIT_TOLERANCE) * size;
    return needed.x <= room.x && needed.y <= room.y && std::ranges::none_of(lines, &Line::splitsWord);
}

// Halves the range between a size taken as fitting and one known to be too large. From 20 to 40,
// seven halvings come within 0.16 of the limit. The lower end is returned, so any result above the
// minimum has passed Fits.
float TextLayout::BestSize(const TextFormat& format, Vec2 room) const {
    if (format.minSize >= format.size || Fits(format, format.size, room)) {
        return format.size;
    }
    constexpr int HALVINGS = 7;
    float fitting = format.minSize;
    float tooLarge = format.size;
    for (int i = 0; i < HALVINGS; ++i) {
        const float middle = (fitting + tooLarge) / 2;
        (Fits(format, middle, room) ? fitting : tooLarge) = middle;
    }
    return fitting;
}

void TextLayout::AddToLine(const Glyph& glyph, float pen, Line& line) {
    if (IsVisible(glyph.kind)) {
        // The first visible glyph replaces the line's initial scale, so a line of small letters
        // only is also less high.
        line.scale = line.width == 0 ? glyph.style.scale : std::max(line.scale, glyph.style.scale);
        // The pen counts spaces too, but the width follows it only at visible glyphs, so trailing
        // spaces do not shift aligned text.
        line.width = pen;
    }
}

void TextLayout::PlaceLine(const Line& line, Vec2 pen, PlacedText& text) const {
    for (const Glyph& glyph : std::span(m_glyphs).subspan(line.begin, line.end - line.begin)) {
        const float size = text.size * glyph.style.scale;
        if (IsVisible(glyph.kind)) {
            text.glyphs.push_back({glyph.shape.id, pen + glyph.shape.offset * size, size, glyph.style});
        }
        // Uses the plain text size, since the advance already includes the glyph's scale; the
        // offset above does not. Blank glyphs move the pen as well.
        pen.x += glyph.shape.advance * text.size;
    }
}

} // namespace pw

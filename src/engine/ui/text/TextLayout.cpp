#include "engine/ui/text/TextLayout.h"

#include <limits>

namespace pw {
namespace {

constexpr float BOLD_EXTRA_ADVANCE = 0.03f;
constexpr float FIT_TOLERANCE = 1e-3f; // ems; lets a text fit a box that was sized by measuring it

} // namespace

TextLayout::TextLayout(const Font& font, const RichText& text) : m_capHeight(font.GetCapHeight()) {
    for (ShapedGlyph shape : font.Shape(text.characters)) {
        const CharacterStyle& style = text.styles[shape.character];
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
    PlacedText text{
        .size = size, .lineCount = static_cast<int>(lines.size()), .overflows = !Fits(format, size, box.Size())};

    float top = box.max.y - (box.Size().y - Extent(lines, format).y * size) * (1 - format.alignment.y);
    for (const Line& line : lines) {
        const float height = format.lineSpacing * line.scale * size;
        const float left = box.min.x + (box.Size().x - line.width * size) * format.alignment.x;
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

TextLayout::Line TextLayout::TakeLine(std::size_t begin, float maxWidth) const {
    Line line{.begin = begin, .end = begin};
    std::optional<Line> lastBreak;
    float pen = 0;
    while (line.end < m_glyphs.size()) {
        const Glyph& glyph = m_glyphs[line.end];
        const bool isVisible = glyph.kind == Kind::LETTER || glyph.kind == Kind::BREAKS_AFTER;
        pen += glyph.shape.advance;
        if (isVisible && pen > maxWidth && line.end > begin) {
            line.splitsWord = true;
            return lastBreak.value_or(line);
        }
        if (isVisible) {
            line.scale = line.width == 0 ? glyph.style.scale : std::max(line.scale, glyph.style.scale);
            line.width = pen;
        }
        ++line.end;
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
    const float maxWidth = format.wrap && size > 0 ? width / size + FIT_TOLERANCE : std::numeric_limits<float>::max();
    std::vector<Line> lines;
    for (std::size_t next = 0; next < m_glyphs.size(); next = lines.back().end) {
        lines.push_back(TakeLine(next, maxWidth));
    }
    return lines;
}

bool TextLayout::Fits(const TextFormat& format, float size, Vec2 room) const {
    const std::vector<Line> lines = BreakLines(format, size, room.x);
    const Vec2 outerLeading(0, std::max(format.lineSpacing - 1, 0.0f));
    const Vec2 needed = (Extent(lines, format) - outerLeading - 2 * FIT_TOLERANCE) * size;
    return needed.x <= room.x && needed.y <= room.y && std::ranges::none_of(lines, &Line::splitsWord);
}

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

void TextLayout::PlaceLine(const Line& line, Vec2 pen, PlacedText& text) const {
    for (const Glyph& glyph : std::span(m_glyphs).subspan(line.begin, line.end - line.begin)) {
        const float size = text.size * glyph.style.scale;
        if (glyph.kind == Kind::LETTER || glyph.kind == Kind::BREAKS_AFTER) {
            text.glyphs.push_back({glyph.shape.id, pen + glyph.shape.offset * size, size, glyph.style});
        }
        pen.x += glyph.shape.advance * text.size;
    }
}

} // namespace pw

/*
 * Packs glyphs into one texture, from left to right on shelves stacked along y. Find returns a
 * stored entry or has Add fetch the outline, measure it in pixels, reserve a place and copy the
 * field in. Entries hold texture coordinates, so they are good only for the generation in which
 * they were found.
 */
#include "engine/ui/text/GlyphAtlas.h"

#include "base/Statics.h"
#include "engine/ui/text/Font.h"

namespace pw {
namespace {

constexpr float PIXELS_PER_EM = 64;

Static<GlyphAtlas> s_atlas;

// Needs at least one edge. Looking at the ends is enough, as in a closed outline each start is
// also an end.
Rect BoundsOf(std::span<const OutlineEdge> outline) {
    Rect bounds{outline.front().from, outline.front().from};
    for (const OutlineEdge& edge : outline) {
        bounds = {glm::min(bounds.min, edge.to), glm::max(bounds.max, edge.to)};
    }
    return bounds;
}

} // namespace

GlyphAtlas& GlyphAtlas::Get() {
    return *s_atlas;
}

GlyphAtlas::Entry GlyphAtlas::Find(std::uint32_t glyph) {
    if (const auto found = m_entries.find(glyph); found != m_entries.end()) {
        return found->second;
    }
    // Add may empty m_entries through Reserve, so the entry is stored only afterwards. Blank
    // glyphs are stored too and are not loaded again.
    const Entry entry = Add(glyph);
    return m_entries[glyph] = entry;
}

GlyphAtlas::Entry GlyphAtlas::Add(std::uint32_t glyph) {
    std::vector<OutlineEdge> outline = Font::Default().GetOutline(glyph);
    if (outline.empty()) {
        return {};
    }
    const Rect bounds = BoundsOf(outline);
    const Vec2 origin = bounds.min - SPREAD;
    // The spread is 12 pixels on each side, so a glyph of 0.5 by 0.7 ems takes 56 by 69.
    const glm::ivec2 size =
        glm::min(glm::ivec2(glm::ceil((bounds.Size() + 2 * SPREAD) * PIXELS_PER_EM)), m_texture.Size());
    for (OutlineEdge& edge : outline) {
        edge = {(edge.from - origin) * PIXELS_PER_EM, (edge.to - origin) * PIXELS_PER_EM};
    }
    const std::vector<std::uint8_t> field = MakeDistanceField(outline, size, SPREAD * PIXELS_PER_EM);

    const glm::ivec2 corner = Reserve(size);
    const std::span<std::uint8_t> pixels = m_texture.EditPixels();
    for (std::ptrdiff_t row = 0; row < size.y; ++row) {
        std::copy_n(&field[row * size.x], size.x, &pixels[(corner.y + row) * m_texture.Size().x + corner.x]);
    }
    const Vec2 textureSize(m_texture.Size());
    // The area comes from the rounded pixel size, not from the bounds, so that it matches the uv
    // exactly.
    return {{origin, origin + Vec2(size) / PIXELS_PER_EM},
            {Vec2(corner) / textureSize, Vec2(corner + size) / textureSize}};
}

glm::ivec2 GlyphAtlas::Reserve(glm::ivec2 size) {
    // The next shelf starts above the tallest glyph of this one.
    if (m_cursor.x + size.x > m_texture.Size().x) {
        m_cursor = {0, m_shelfEnd};
    }
    if (m_cursor.y + size.y > m_texture.Size().y) {
        std::ranges::fill(m_texture.EditPixels(), 0);
        m_entries.clear();
        m_cursor = {0, 0};
        m_shelfEnd = 0;
        // Tells holders of older entries that their pixels are gone.
        ++m_generation;
    }
    m_shelfEnd = std::max(m_shelfEnd, m_cursor.y + size.y);
    return std::exchange(m_cursor, {m_cursor.x + size.x, m_cursor.y});
}

} // namespace pw

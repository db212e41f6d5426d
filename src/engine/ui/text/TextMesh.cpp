/*
 * Turns placed glyphs into quads, one for each glyph in each pass, and appends them to the
 * caller's mesh. A pass sets the colour, the thickness and the drop, and later passes follow
 * earlier ones in the mesh.
 */
#include "engine/ui/text/TextMesh.h"

#include "engine/ui/graphics/UiMesh.h"
#include "engine/ui/text/GlyphAtlas.h"
#include "engine/ui/text/TextLayout.h"
#include "engine/ui/text/TextStyle.h"

namespace pw {
namespace {

// In ems.
constexpr float BOLD_GROWTH = 0.015f;
constexpr float MOST_GROWTH = GlyphAtlas::SPREAD * 0.8f; // leaves some of the field for a smooth edge
constexpr float ITALIC_SLANT = 0.2f;

struct TextPass {
    Color color;
    float growth = 0;
    float drop = 0;
    bool isBacking = false;
};

void AddGlyphQuad(const PlacedGlyph& glyph, const TextPass& pass, UiMesh& mesh) {
    const auto [area, uv] = GlyphAtlas::Get().Find(glyph.id);
    // Bold adds to the pass's outline rather than replacing it, and the sum stops at MOST_GROWTH.
    const float growth = std::min(pass.growth + (glyph.style.bold ? BOLD_GROWTH : 0), MOST_GROWTH);
    const std::size_t first = mesh.vertices.size();
    mesh.AddQuad(area, uv);
    for (UiMesh::Vertex& vertex : std::span(mesh.vertices).subspan(first)) {
        // Positions are still in ems with the baseline at zero, so a slant leaves the baseline in
        // place and leans descenders the other way.
        const Vec2 shift(glyph.style.italic ? vertex.position.y * ITALIC_SLANT : 0, -pass.drop);
        vertex.position = glyph.origin + (vertex.position + shift) * glyph.size;
        vertex.color = pass.isBacking ? pass.color : glyph.style.color.value_or(pass.color);
        // No growth gives an edge of 0.5; the most allowed, 0.8 of SPREAD, gives 0.1.
        vertex.edge = 0.5f - 0.5f * growth / GlyphAtlas::SPREAD;
        vertex.isBacking = pass.isBacking;
    }
}

} // namespace

void AddTextMesh(const PlacedText& text, const TextStyle& style, UiMesh& mesh) {
    const auto addPass = [&](const TextPass& pass) {
        for (const PlacedGlyph& glyph : text.glyphs) {
            AddGlyphQuad(glyph, pass, mesh);
        }
    };
    if (style.shadow != 0) {
        addPass({.color = style.outlineColor, .growth = style.outline, .drop = style.shadow, .isBacking = true});
    }
    if (style.outline > 0) {
        addPass({.color = style.outlineColor, .growth = style.outline, .isBacking = true});
    }
    addPass({.color = style.color});
}

} // namespace pw

#pragma once

namespace pw {

struct PlacedText;
struct TextStyle;
struct UiMesh;

/// Adds quads that sample the glyph atlas: all the shadows, then all the outlines, then the letters, so that no outline
/// covers a neighbour.
void AddTextMesh(const PlacedText& text, const TextStyle& style, UiMesh& mesh);

} // namespace pw

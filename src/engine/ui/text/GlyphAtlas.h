#pragma once

#include "base/math/Geometry.h"
#include "engine/render/Texture.h"

#include <unordered_map>

namespace pw {

/// One texture of distance fields for the game's font. A glyph is added when it is first drawn, and then serves every
/// size and outline. When the texture is full it starts again, in a new generation.
class GlyphAtlas {
public:
    /// How far from a glyph's edge the field reaches, in ems.
    static constexpr float SPREAD = 0.1875f;

    struct Entry {
        Rect area; // ems from the glyph's origin, with the spread all round
        Rect uv;
    };

    static GlyphAtlas& Get();

    Entry Find(std::uint32_t glyph);
    const Texture& GetTexture() const { return m_texture; }
    int Generation() const { return m_generation; }

private:
    Entry Add(std::uint32_t glyph);
    glm::ivec2 Reserve(glm::ivec2 size);

    Texture m_texture{{1024, 1024}, Texture::Format::DISTANCE};
    std::unordered_map<std::uint32_t, Entry> m_entries;
    glm::ivec2 m_cursor{0};
    int m_shelfEnd = 0;
    int m_generation = 0;
};

} // namespace pw

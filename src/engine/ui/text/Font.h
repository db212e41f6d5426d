#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/ui/text/DistanceField.h"

namespace pw {

/// One glyph of a shaped string. Lengths are in ems.
struct ShapedGlyph {
    std::uint32_t id = 0;
    std::uint32_t character = 0; // index of the first character that it stands for
    float advance = 0.0f;
    Vec2 offset;
};

/// A typeface: turns characters into kerned glyphs, and glyphs into outlines. All lengths are in ems.
class Font {
public:
    /// Throws an error that names the file when it is not a scalable font.
    explicit Font(const std::filesystem::path& file);
    ~Font();

    /// The game's typeface, which is found when the build is configured.
    static const Font& Default();

    std::vector<ShapedGlyph> Shape(std::u32string_view text) const;
    std::vector<OutlineEdge> GetOutline(std::uint32_t glyph) const;
    float GetCapHeight() const { return m_capHeight; }

    /// Whether every character of a UTF-8 text has a glyph.
    bool CanDraw(std::string_view text) const;

private:
    struct Face;

    std::unique_ptr<Face> m_face;
    float m_emsPerUnit = 0.0f;
    float m_capHeight = 0.7f;
};

} // namespace pw

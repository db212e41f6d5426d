#pragma once

#include "base/Tracked.h"
#include "base/math/Math.h"
#include "engine/resources/Asset.h"

#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

namespace pw {

/// A picture in memory, with the top row first: v runs from 0 at the top to 1 at the bottom. The renderer keeps its own
/// copy, and takes a new one when the revision changes.
class Texture : public Asset, public Tracked {
public:
    /// The value is the number of bytes in a pixel. RGBA is sRGB with straight alpha.
    enum class Format { DISTANCE = 1, RGBA = 4 };

    /// Checks a PNG file, and reads it again only when its pixels are asked for, which without drawing they never are.
    static std::shared_ptr<Asset> Import(const std::string& path);
    /// From the bytes of a PNG or JPEG file; none when they are not one.
    static std::shared_ptr<Texture> Decode(std::string_view bytes);

    /// The bytes of a PNG file.
    std::string EncodePng() const;

    /// All zeros.
    Texture(glm::ivec2 size, Format format);

    glm::ivec2 Size() const { return m_size; }
    Format GetFormat() const { return m_format; }
    std::span<const std::uint8_t> Pixels() const;
    /// Unlike Pixels, this leaves a packed texture packed.
    std::vector<std::uint8_t> CopyPixels() const;
    /// Counts as a change.
    std::span<std::uint8_t> EditPixels();
    std::uint32_t Revision() const { return m_revision; }

private:
    glm::ivec2 m_size;
    Format m_format;
    std::filesystem::path m_file; // of an imported picture, whose pixels stay in it until they are asked for
    mutable std::vector<std::uint8_t> m_pixels; // empty while they do
    std::uint32_t m_revision = 0;
};

} // namespace pw

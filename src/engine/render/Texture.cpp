/*
 * Holds pictures in memory, or leaves them packed in their file until their pixels are wanted. An
 * imported texture has a size and a file but no pixels. Pixels unpacks and keeps them, while
 * CopyPixels unpacks into a vector of the caller's and stores nothing.
 */
#include "engine/render/Texture.h"

#include "base/Files.h"
#include "base/Log.h"
#include "engine/fields/DataNode.h"
#include "engine/render/PictureFile.h"
#include "engine/resources/Resources.h"

namespace pw {

std::shared_ptr<Asset> Texture::Import(const std::string& path) {
    // The type and checksum that close a PNG. A file cut short still has a good header, so its end
    // is checked too, without decoding it.
    constexpr std::string_view LAST_CHUNK = "IEND\xae\x42\x60\x82";
    std::optional<std::filesystem::path> file = Resources::Locate(path, ".png");
    const std::optional<std::string> bytes = file ? Files::Read(*file) : std::nullopt;
    if (!bytes) {
        return nullptr;
    }
    const std::optional<glm::ivec2> size = PictureFile::Measure(*bytes);
    if (!size || !bytes->ends_with(LAST_CHUNK)) {
        throw AssetError(path + ".png: not a usable picture");
    }
    // The file is read again when its pixels are wanted, which spares holding it in the meantime.
    auto texture = std::make_shared<Texture>(glm::ivec2(0), Format::RGBA);
    // Set only after construction, since a constructor given the real size would allocate pixels,
    // and CopyPixels would then return those zeros instead of reading the file.
    texture->m_size = *size;
    texture->m_file = std::move(*file);
    return texture;
}

std::shared_ptr<Texture> Texture::Decode(std::string_view bytes) {
    const std::optional<glm::ivec2> size = PictureFile::Measure(bytes);
    const auto texture = size ? std::make_shared<Texture>(*size, Format::RGBA) : nullptr;
    return texture && PictureFile::Unpack(bytes, texture->m_pixels) ? texture : nullptr;
}

std::span<const std::uint8_t> Texture::Pixels() const {
    if (m_pixels.empty()) {
        m_pixels = CopyPixels();
    }
    return m_pixels;
}

std::vector<std::uint8_t> Texture::CopyPixels() const {
    if (m_file.empty() || !m_pixels.empty()) {
        return m_pixels;
    }
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(m_size.x) * m_size.y * static_cast<int>(m_format));
    const std::optional<std::string> bytes = Files::Read(m_file);
    // A failure is only logged. The buffer has the full size either way, so callers can still use
    // it, and once Pixels has stored it the file is not tried again.
    if (!bytes || !PictureFile::Unpack(*bytes, pixels)) {
        Log::Error("{}.png: the picture is damaged", ResourcePath());
    }
    return pixels;
}

std::string Texture::EncodePng() const {
    return PictureFile::PackPng(m_size, static_cast<int>(m_format), Pixels());
}

Texture::Texture(glm::ivec2 size, Format format)
    : m_size(size), m_format(format), m_pixels(static_cast<std::size_t>(size.x) * size.y * static_cast<int>(format)) {}

std::span<std::uint8_t> Texture::EditPixels() {
    // Unpacks first, as the span would otherwise be empty for a packed texture. From then on the
    // edited pixels are used in place of the file.
    Pixels();
    ++m_revision;
    return m_pixels;
}

} // namespace pw

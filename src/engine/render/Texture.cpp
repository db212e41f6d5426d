#include "engine/render/Texture.h"

#include "base/Log.h"
#include "engine/fields/DataNode.h"
#include "engine/resources/Resources.h"

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

namespace pw {
namespace {

const stbi_uc* BytesOfFile(std::string_view file) {
    return reinterpret_cast<const stbi_uc*>(file.data());
}

/// None unless the file starts as a picture of a sensible size does.
std::optional<glm::ivec2> MeasurePicture(std::string_view file) {
    // The decoder knows several more formats, and is less careful with them.
    if (!file.starts_with("\x89PNG") && !file.starts_with("\xFF\xD8")) {
        return std::nullopt;
    }
    constexpr int LONGEST_SIDE = 8192;
    glm::ivec2 size;
    const bool isPicture =
        stbi_info_from_memory(BytesOfFile(file), static_cast<int>(file.size()), &size.x, &size.y, nullptr);
    return isPicture && std::max(size.x, size.y) <= LONGEST_SIDE ? std::optional(size) : std::nullopt;
}

/// Fills all of the pixels, or none.
bool UnpackPicture(std::string_view file, std::span<std::uint8_t> pixels) {
    glm::ivec2 size;
    const std::unique_ptr<stbi_uc, void (*)(void*)> unpacked(
        stbi_load_from_memory(BytesOfFile(file), static_cast<int>(file.size()), &size.x, &size.y, nullptr,
                              STBI_rgb_alpha),
        stbi_image_free);
    if (!unpacked || std::size_t{STBI_rgb_alpha} * size.x * size.y != pixels.size()) {
        return false;
    }
    std::copy_n(unpacked.get(), pixels.size(), pixels.begin());
    return true;
}

} // namespace

std::shared_ptr<Asset> Texture::Import(const std::string& path) {
    constexpr std::string_view LAST_CHUNK = "IEND\xae\x42\x60\x82";
    std::optional<std::string> bytes = Resources::Read(path, ".png");
    if (!bytes) {
        return nullptr;
    }
    const std::optional<glm::ivec2> size = MeasurePicture(*bytes);
    if (!size || !bytes->ends_with(LAST_CHUNK)) {
        throw AssetError(path + ".png: not a usable picture");
    }
    auto texture = std::make_shared<Texture>(glm::ivec2(0), Format::RGBA);
    texture->m_size = *size;
    texture->m_packed = std::move(*bytes);
    return texture;
}

std::shared_ptr<Texture> Texture::Decode(std::string_view bytes) {
    const std::optional<glm::ivec2> size = MeasurePicture(bytes);
    const auto texture = size ? std::make_shared<Texture>(*size, Format::RGBA) : nullptr;
    return texture && UnpackPicture(bytes, texture->m_pixels) ? texture : nullptr;
}

std::span<const std::uint8_t> Texture::Pixels() const {
    if (m_pixels.empty()) {
        m_pixels = CopyPixels();
    }
    return m_pixels;
}

std::vector<std::uint8_t> Texture::CopyPixels() const {
    if (m_packed.empty() || !m_pixels.empty()) {
        return m_pixels;
    }
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(m_size.x) * m_size.y * static_cast<int>(m_format));
    if (!UnpackPicture(m_packed, pixels)) {
        Log::Error("{}.png: the picture is damaged", ResourcePath());
    }
    return pixels;
}

std::string Texture::EncodePng() const {
    std::string bytes;
    const auto append = [](void* target, void* data, int length) {
        static_cast<std::string*>(target)->append(static_cast<const char*>(data), length);
    };
    stbi_write_png_to_func(append, &bytes, m_size.x, m_size.y, static_cast<int>(m_format), Pixels().data(), 0);
    return bytes;
}

Texture::Texture(glm::ivec2 size, Format format)
    : m_size(size), m_format(format), m_pixels(static_cast<std::size_t>(size.x) * size.y * static_cast<int>(format)) {}

std::span<std::uint8_t> Texture::EditPixels() {
    Pixels();
    ++m_revision;
    return m_pixels;
}

} // namespace pw

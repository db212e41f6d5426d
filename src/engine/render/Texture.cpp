#include "engine/render/Texture.h"

#include "engine/fields/DataNode.h"
#include "engine/resources/Resources.h"

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

namespace pw {

std::shared_ptr<Asset> Texture::Import(const std::string& path) {
    const std::optional<std::string> bytes = Resources::Read(path, ".png");
    std::shared_ptr<Texture> texture = bytes ? Decode(*bytes) : nullptr;
    if (bytes && !texture) {
        throw AssetError(path + ".png: not a usable picture");
    }
    return texture;
}

std::shared_ptr<Texture> Texture::Decode(std::string_view bytes) {
    constexpr int LONGEST_SIDE = 8192;
    const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
    const auto length = static_cast<int>(bytes.size());
    glm::ivec2 size;
    if (!stbi_info_from_memory(data, length, &size.x, &size.y, nullptr) || std::max(size.x, size.y) > LONGEST_SIDE) {
        return nullptr;
    }
    const std::unique_ptr<stbi_uc, void (*)(void*)> pixels(
        stbi_load_from_memory(data, length, &size.x, &size.y, nullptr, STBI_rgb_alpha), stbi_image_free);
    if (!pixels) {
        return nullptr;
    }
    auto texture = std::make_shared<Texture>(size, Format::RGBA);
    std::copy_n(pixels.get(), texture->m_pixels.size(), texture->m_pixels.begin());
    return texture;
}

std::string Texture::EncodePng() const {
    std::string bytes;
    const auto append = [](void* target, void* data, int length) {
        static_cast<std::string*>(target)->append(static_cast<const char*>(data), length);
    };
    stbi_write_png_to_func(append, &bytes, m_size.x, m_size.y, static_cast<int>(m_format), m_pixels.data(), 0);
    return bytes;
}

Texture::Texture(glm::ivec2 size, Format format)
    : m_size(size), m_format(format), m_pixels(static_cast<std::size_t>(size.x) * size.y * static_cast<int>(format)) {}

std::span<std::uint8_t> Texture::EditPixels() {
    ++m_revision;
    return m_pixels;
}

} // namespace pw

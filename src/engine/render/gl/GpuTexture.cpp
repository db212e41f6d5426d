#include "engine/render/gl/GpuTexture.h"

#include "engine/render/Texture.h"

namespace pw {
namespace {

constexpr int LARGE_TEXTURE = 1 << 20; // pixels

std::vector<std::uint8_t> Premultiplied(std::vector<std::uint8_t> pixels) {
    for (std::size_t pixel = 0; pixel < pixels.size(); pixel += 4) {
        for (std::size_t channel = pixel; channel < pixel + 3; ++channel) {
            pixels[channel] = (pixels[channel] * pixels[pixel + 3] + 127) / 255;
        }
    }
    return pixels;
}

} // namespace

void GpuTexture::Bind(TextureUnit unit, const Texture& texture, bool blendsMipLevels) {
    BindTexture(unit, m_name);
    m_idleFrames = 0;
    if (std::exchange(m_revision, texture.Revision()) == texture.Revision()) {
        return;
    }
    const glm::ivec2 size = texture.Size();
    m_isLarge = size.x * size.y > LARGE_TEXTURE;
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    if (texture.GetFormat() == Texture::Format::DISTANCE) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, size.x, size.y, 0, GL_RED, GL_UNSIGNED_BYTE, texture.Pixels().data());
        SetFilter(GL_LINEAR);
    } else {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     Premultiplied(texture.CopyPixels()).data());
        glGenerateMipmap(GL_TEXTURE_2D);
        SetFilter(blendsMipLevels ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR_MIPMAP_NEAREST);
    }
}

} // namespace pw

#include "engine/render/gl/GpuTexture.h"

#include "engine/input/Display.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"

namespace pw {
namespace {

constexpr int LARGE_TEXTURE = 1 << 20; // pixels
constexpr int MOST_SKIPPED_LEVELS = 2;
constexpr int SMALLEST_SIDE = 16;

std::vector<std::uint8_t> Premultiplied(std::vector<std::uint8_t> pixels) {
    for (std::size_t pixel = 0; pixel < pixels.size(); pixel += 4) {
        for (std::size_t channel = pixel; channel < pixel + 3; ++channel) {
            pixels[channel] = (pixels[channel] * pixels[pixel + 3] + 127) / 255;
        }
    }
    return pixels;
}

/// Each pixel the mean of a square of four, as the next level of a mip chain has it. An odd last row or column is
/// shared by the pixels beside it.
std::vector<std::uint8_t> Halved(const std::vector<std::uint8_t>& pixels, glm::ivec2 size) {
    const glm::ivec2 half = glm::max(size / 2, glm::ivec2(1));
    std::vector<std::uint8_t> halved(static_cast<std::size_t>(half.x) * half.y * 4);
    const auto at = [&](int x, int y, int channel) {
        return int{pixels[((static_cast<std::size_t>(std::min(y, size.y - 1)) * size.x) + std::min(x, size.x - 1)) * 4 +
                          channel]};
    };
    for (int y = 0; y < half.y; ++y) {
        for (int x = 0; x < half.x; ++x) {
            for (int channel = 0; channel < 4; ++channel) {
                const int sum = at(2 * x, 2 * y, channel) + at(2 * x + 1, 2 * y, channel) +
                                at(2 * x, 2 * y + 1, channel) + at(2 * x + 1, 2 * y + 1, channel);
                halved[((static_cast<std::size_t>(y) * half.x) + x) * 4 + channel] =
                    static_cast<std::uint8_t>((sum + 2) / 4);
            }
        }
    }
    return halved;
}

} // namespace

int GpuTexture::LevelsTooFineFor(Vec2 screen, glm::ivec2 size) {
    // Pictures are made for a screen of the canvas's size; a smaller one shows each at most that much smaller.
    const Vec2 shares = screen / Canvas::REFERENCE_SIZE;
    const float shown = std::min(shares.x, shares.y);
    int levels = 0;
    while (levels < MOST_SKIPPED_LEVELS && shown * static_cast<float>(2 << levels) <= 1 &&
           std::min(size.x, size.y) >> (levels + 1) >= SMALLEST_SIDE) {
        ++levels;
    }
    return levels;
}

void GpuTexture::Bind(TextureUnit unit, const Texture& texture, bool blendsMipLevels) {
    BindTexture(unit, m_name);
    m_idleFrames = 0;
    const glm::ivec2 size = texture.Size();
    const bool isColoured = texture.GetFormat() == Texture::Format::RGBA;
    const int skipped = isColoured ? LevelsTooFineFor(Display::Size(), size) : 0;
    const bool isCurrent = m_revision == texture.Revision() && m_skippedLevels == skipped;
    m_revision = texture.Revision();
    m_skippedLevels = skipped;
    if (isCurrent) {
        return;
    }
    m_isLarge = size.x * size.y > LARGE_TEXTURE;
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    if (!isColoured) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, size.x, size.y, 0, GL_RED, GL_UNSIGNED_BYTE, texture.Pixels().data());
        SetFilter(GL_LINEAR);
        return;
    }
    // The levels that the screen could never show are left out: the first one kept is what the driver would have
    // made of them.
    std::vector<std::uint8_t> pixels = Premultiplied(texture.CopyPixels());
    glm::ivec2 kept = size;
    for (int level = 0; level < skipped; ++level) {
        pixels = Halved(pixels, kept);
        kept = glm::max(kept / 2, glm::ivec2(1));
    }
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, kept.x, kept.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    glGenerateMipmap(GL_TEXTURE_2D);
    SetFilter(blendsMipLevels ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR_MIPMAP_NEAREST);
}

} // namespace pw

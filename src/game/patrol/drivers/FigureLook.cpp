/*
 * Recolours a figure's mesh and portrait from one set of factors per slot. Both carry the slot in
 * their alpha, counted down from full, and both get full alpha back once it is read. Mesh colours
 * are multiplied by the factors as they stand, while portrait bytes are first taken through the
 * gamma curve and then back. The plain mesh and portrait are left unchanged, so they can be
 * dressed again with other factors.
 */
#include "game/patrol/drivers/FigureLook.h"

#include "engine/render/Mesh.h"
#include "engine/render/Sprite.h"

#include <cmath>

namespace pw {

namespace {

/// The steps between the slots in a model's alpha, and the numbers that a portrait's alpha can carry.
constexpr int MODEL_ALPHA_STEPS = 4095;
constexpr int PORTRAIT_MARKS = 15;
constexpr float GAMMA = 2.2f; // the curve that the figures' colours were painted with

std::array<float, 256> LinearTable() {
    std::array<float, 256> table{};
    for (std::size_t level = 0; level < table.size(); ++level) {
        table[level] = std::pow(static_cast<float>(level) / 255.0f, GAMMA);
    }
    return table;
}

std::uint8_t Encoded(float linear) {
    // Factors above 1 can push a channel past white; without the clamp the result would not fit a
    // byte.
    return static_cast<std::uint8_t>(std::lround(std::pow(std::clamp(linear, 0.0f, 1.0f), 1.0f / GAMMA) * 255.0f));
}

} // namespace

FigureLook::Factors FigureLook::Plain() {
    Factors factors;
    factors.fill(Vec3(1));
    return factors;
}

int SlotOfModelAlpha(std::uint16_t alpha) {
    // Full alpha gives slot 0, and an alpha 3/4095 below full gives slot 3. Rounding absorbs the
    // error of storing such a step in 16 bits.
    const float missing = 1.0f - static_cast<float>(alpha) / static_cast<float>(Mesh::FULL_COLOR);
    return static_cast<int>(std::lround(missing * MODEL_ALPHA_STEPS));
}

std::shared_ptr<const Mesh> DressMesh(const Mesh& plain, const FigureLook::Factors& factors) {
    // The copy is filled field by field, so an array added to Mesh has to be copied here too.
    auto dressed = std::make_shared<Mesh>();
    dressed->vertices = plain.vertices;
    dressed->uvs = plain.uvs;
    dressed->influences = plain.influences;
    dressed->indices = plain.indices;
    dressed->parts = plain.parts;
    dressed->bounds = plain.bounds;
    constexpr float FULL = Mesh::FULL_COLOR;
    for (Mesh::Vertex& vertex : dressed->vertices) {
        const int slot = SlotOfModelAlpha(vertex.color.a);
        // Slot 0 and numbers past the last slot keep their colour, but still get full alpha below.
        if (slot > 0 && slot < FigureLook::SLOTS) {
            // Capped before the conversion to 16 bits, which a brightened channel could otherwise
            // overflow.
            const Vec3 colour = glm::min(Vec3(vertex.color) * factors[static_cast<std::size_t>(slot)], FULL);
            vertex.color = glm::u16vec4(glm::u16vec3(glm::round(colour)), Mesh::FULL_COLOR);
        }
        vertex.color.a = Mesh::FULL_COLOR;
    }
    return dressed;
}

std::shared_ptr<Sprite> DressMugShot(const Sprite& plain, const FigureLook::Factors& factors) {
    static const std::array<float, 256> LINEAR = LinearTable();
    const Texture& source = *plain.GetTexture();
    if (source.GetFormat() != Texture::Format::RGBA) {
        // Without an alpha channel of this format there are no slots to read, so the new sprite
        // shares the plain texture.
        return std::make_shared<Sprite>(plain.GetTexture());
    }
    auto texture = std::make_shared<Texture>(source.Size(), Texture::Format::RGBA);
    std::span<std::uint8_t> pixels = texture->EditPixels();
    // A copy, so that the plain portrait, which is never shown, keeps no pixels in memory.
    const std::vector<std::uint8_t> from = source.CopyPixels();
    std::ranges::copy(from, pixels.begin());
    constexpr int OPAQUE = 255;
    for (std::size_t at = 0; at + 3 < pixels.size(); at += 4) {
        const int mark = OPAQUE - pixels[at + 3];
        // Alpha 241 to 255 holds a mark of 14 to 0; 240 and below is a soft edge, left as it is.
        if (mark >= PORTRAIT_MARKS) {
            continue;
        }
        pixels[at + 3] = OPAQUE;
        if (mark == 0 || mark >= FigureLook::SLOTS) {
            continue;
        }
        const Vec3& factor = factors[static_cast<std::size_t>(mark)];
        for (int channel = 0; channel < 3; ++channel) {
            std::uint8_t& value = pixels[at + static_cast<std::size_t>(channel)];
            // For example, 128 with a factor of 2 becomes 175, not 255, because the doubling is
            // done in linear light.
            value = Encoded(LINEAR[value] * factor[channel]);
        }
    }
    return std::make_shared<Sprite>(texture);
}

} // namespace pw

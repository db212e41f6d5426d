#pragma once

#include "base/math/Geometry.h"
#include "engine/render/Texture.h"

namespace pw {

/// A texture with a size in canvas units, and perhaps a border that does not stretch. The file "sprites.json" in its
/// folder may give it a "border" in pixels, and a "scale" in pixels for each unit.
class Sprite : public Asset {
public:
    /// The texture coordinates of the bottom left and the top right.
    static constexpr Rect UV{{0, 1}, {1, 0}};

    static void Describe(Fields<Sprite>& fields);
    static std::shared_ptr<Asset> Import(const std::string& path);

    explicit Sprite(std::shared_ptr<Texture> texture) : m_texture(std::move(texture)) {}

    const std::shared_ptr<Texture>& GetTexture() const { return m_texture; }
    Vec2 Size() const { return Vec2(m_texture->Size()) / m_scale; }
    /// Left, bottom, right, top, in canvas units.
    Vec4 Border() const { return m_border / m_scale; }

private:
    std::shared_ptr<Texture> m_texture;
    Vec4 m_border{0};
    float m_scale = 1;
};

} // namespace pw
